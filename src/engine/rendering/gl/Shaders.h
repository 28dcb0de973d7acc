#pragma once

namespace engine::gl {

/// Stands before every shader: precisions, the samplers and the block that `ViewConstants` fills.
extern const char* const ShaderPrelude;

extern const char* const SurfaceVertexShader;
extern const char* const SurfaceFragmentShader;
extern const char* const ShadowVertexShader;
extern const char* const ShadowFragmentShader;
extern const char* const OverlayVertexShader;
extern const char* const OverlayFragmentShader;

/// Covers the target, at the far plane, for the fragment shaders below.
extern const char* const CoverVertexShader;
extern const char* const SkyShader;
extern const char* const OcclusionShader;
extern const char* const OcclusionBlendShader;
extern const char* const MotionBlurShader;
extern const char* const FinishShader;

} // namespace engine::gl

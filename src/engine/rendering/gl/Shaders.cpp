/*
 * Holds the GLSL text of the renderer's shaders. The prelude declares the view block, the samplers
 * and the helpers that the others rely on, so it has to come before them when they are compiled.
 * Surfaces, shadows and the overlay have vertex shaders of their own, while the sky and the
 * picture effects read the `vUv` that the cover shader puts out. Names in `#ifdef` are switches,
 * and each combination of them is a program of its own.
 */
#include "engine/rendering/gl/Shaders.h"

// Colours are kept as a picker shows them. Light is summed in squared units, which are close enough to linear, and
// its root multiplies the surface's colour. Everything is blended with premultiplied alpha.

namespace engine::gl {

// The block's members are all built of `vec4` and `mat4`, which std140 packs without gaps; the
// data uploaded to it must keep this order. `Clearness` multiplies a linear and an exponential
// fog: with start 50 and slope 0.01, the linear part leaves 0.5 at 100 metres. With slope and
// rates at zero it is 1, which means no fog.
const char* const ShaderPrelude = R"glsl(
precision highp float;
precision highp int;

struct Lamp {
    vec4 place;  // xyz: position, w: 1 / range squared
    vec4 color;  // w: cone offset
    vec4 cone;   // xyz: direction times the cone's sharpness
};

layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uToSunSpace;
    vec4 uEye;
    vec4 uForward;
    vec4 uToSun;
    vec4 uSunLight;
    vec4 uSkyLight;          // w: rim
    vec4 uGroundLight;
    vec4 uFogColor;
    vec4 uFog;               // linear start, linear slope, exponential rate, squared rate
    vec4 uShadow;            // where the far map takes over, where shadows end, strength, texel height in the map
    vec4 uCascadeScale[2];   // w: metres per texel
    vec4 uCascadeOffset[2];
    vec4 uLampCount;         // x: how many of the lamps are in use, which each shader is built for
    Lamp uLamps[4];
};

uniform highp sampler2D uColorMap;
uniform highp sampler2D uSecondMap;
uniform highp sampler2DShadow uShadowMap;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

// The share of a surface that still shows through the fog.
float Clearness(float range) {
    return clamp(1.0 - (range - uFog.x) * uFog.y, 0.0, 1.0) * exp2(-range * (uFog.z + uFog.w * range));
}
)glsl";

// The three rows are an instance's transform, one dot product for each world axis. With a scale of
// (2, 1, 1) the cofactors turn the normal (1, 1, 0) into (1, 2, 0) before it is brought to unit
// length. A mirroring transform makes them point inwards, which the -1 in `uVertexStyle.z` undoes.
// The 1e-30 prevents a division by zero for an empty normal.
const char* const SurfaceVertexShader = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aGlow;
layout(location = 5) in vec4 iRow0;
layout(location = 6) in vec4 iRow1;
layout(location = 7) in vec4 iRow2;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;  // w: saturation

uniform vec4 uTiling;
uniform vec4 uVertexStyle;  // vertex colours on, glow, -1 if mirrored

out vec4 vColor;
out vec3 vWorld;
#ifdef LIT
out vec4 vNormal;  // w: glow
#endif
#ifdef GRADED
flat out vec4 vEmission;
#endif
#if defined(TEXTURED) || defined(EMISSION_MAP)
out vec2 vUv;
#endif

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vWorld = vec3(dot(iRow0, local), dot(iRow1, local), dot(iRow2, local));
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
    vColor = mix(vec4(1.0), aColor, uVertexStyle.x) * iColor;
#ifdef LIT
    // The cofactors keep normals square to their faces under uneven scale.
    vec3 normal = aNormal * mat3(cross(iRow1.xyz, iRow2.xyz), cross(iRow2.xyz, iRow0.xyz), cross(iRow0.xyz, iRow1.xyz));
    vNormal = vec4(normal * (uVertexStyle.z * inversesqrt(dot(normal, normal) + 1e-30)), max(aGlow, uVertexStyle.y));
#endif
#ifdef GRADED
    vEmission = iEmission;
#endif
#if defined(TEXTURED) || defined(EMISSION_MAP)
    vUv = aUv * uTiling.xy + uTiling.zw;
#endif
}
)glsl";

// `depth` has to be taken before `toEye` is brought to unit length, and a two-sided normal turned
// before any light is summed. Shadows fade over the last fifth of their reach: at 90% of
// `uShadow.y` half their strength is left. A lamp at half its range gives (1 - 0.25) squared,
// about 0.56. Light of 0.25 multiplies the colour by its root, 0.5, while a glow of 1 skips the
// light altogether. At the end, additive looks write an alpha of 0, so premultiplied blending adds
// them without darkening what is behind, and fog fades them to black.
const char* const SurfaceFragmentShader = R"glsl(
uniform vec4 uStyle;  // fog on, see-through, additive, gloss

in vec4 vColor;
in vec3 vWorld;
#ifdef LIT
in vec4 vNormal;
#endif
#ifdef GRADED
flat in vec4 vEmission;
#endif
#if defined(TEXTURED) || defined(EMISSION_MAP)
in vec2 vUv;
#endif
out vec4 oColor;

float SunShare(vec3 normal, float depth) {
#ifdef SHADOWS
    bool near = depth < uShadow.x;
    vec4 scale = near ? uCascadeScale[0] : uCascadeScale[1];
    vec3 offset = near ? uCascadeOffset[0].xyz : uCascadeOffset[1].xyz;
    // Lifting the point off its surface by a texel or two keeps the surface from shadowing itself.
    vec3 spot = mat3(uToSunSpace) * (vWorld + normal * (1.5 * scale.w)) * scale.xyz + offset;
#ifdef SOFT_SHADOWS
    vec3 reach = vec3(0.5, 1.0, 0.0) * (0.6 * uShadow.w);
    vec3 across = vec3(-reach.x, reach.y, 0.0);
    float open = 0.25 * (texture(uShadowMap, spot + reach) + texture(uShadowMap, spot - reach) +
                         texture(uShadowMap, spot + across) + texture(uShadowMap, spot - across));
#else
    float open = texture(uShadowMap, spot);
#endif
    float fade = clamp((1.0 - depth / uShadow.y) * 5.0, 0.0, 1.0);
    return 1.0 - (1.0 - open) * fade * uShadow.z;
#else
    return 1.0;
#endif
}

vec3 LampLight(vec3 normal) {
    vec3 light = vec3(0.0);
#ifdef LAMPS
    const int lampCount = 1
#ifdef ONE_MORE_LAMP
        + 1
#endif
#ifdef TWO_MORE_LAMPS
        + 2
#endif
        ;
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp = uLamps[i].place.xyz - vWorld;
        float squared = dot(toLamp, toLamp) + 1e-6;
        toLamp *= inversesqrt(squared);
        float reach = max(1.0 - squared * uLamps[i].place.w, 0.0);
        float cone = clamp(uLamps[i].color.w - dot(toLamp, uLamps[i].cone.xyz), 0.0, 1.0);
        // Wrapped round, so that a torch held level still lights the road.
        float facing = clamp(dot(normal, toLamp) * 0.75 + 0.25, 0.0, 1.0);
        light += uLamps[i].color.rgb * (reach * reach * cone * cone * facing);
    }
#endif
    return light;
}

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uColorMap, vUv);
#endif
    vec3 toEye = uEye.xyz - vWorld;
    float range = length(toEye);
    float haze = (1.0 - Clearness(range)) * uStyle.x;

#ifdef LIT
    vec3 normal = normalize(vNormal.xyz);
    float depth = -dot(toEye, uForward.xyz);
    toEye /= range;
#ifdef TWO_SIDED
    normal = dot(normal, toEye) < 0.0 ? -normal : normal;
#endif
    float facing = dot(normal, uToSun.xyz);
    float sun = max(facing, 0.0) * SunShare(normal, depth);
    // The sky is brighter around the sun, which keeps the faces of a shape apart in the shade.
    vec3 light = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) * (0.92 + 0.16 * facing);
    light += uSunLight.rgb * sun + LampLight(normal);
    // The ground is always seen edge-on, and would wash out.
    float edge = 1.0 - abs(dot(normal, toEye));
    light += uSkyLight.rgb * (3.0 * uSkyLight.w * edge * edge * edge * (1.0 - normal.y * normal.y));
    color.rgb *= mix(sqrt(light), vec3(1.0), vNormal.w);
#ifdef GLOSSY
    color.rgb += uSunLight.rgb * (uStyle.w * sun * pow(max(dot(normal, normalize(toEye + uToSun.xyz)), 0.0), 24.0));
#endif
    haze *= 1.0 - 0.5 * vNormal.w;
#endif

#ifdef GRADED
#ifdef EMISSION_MAP
    color.rgb += vEmission.rgb * texture(uSecondMap, vUv).rgb;
#else
    color.rgb += vEmission.rgb;
#endif
    color.rgb = mix(vec3(Luma(color.rgb)), color.rgb, vEmission.w);
#endif

    float solid = 1.0 - uStyle.z;
    float alpha = mix(1.0, clamp(color.a, 0.0, 1.0), uStyle.y);
    oColor = vec4(mix(color.rgb, uFogColor.rgb * solid, haze), solid) * alpha;
}
)glsl";

// Reads position and instance rows from the same locations as the surface shader, so the same
// meshes and instance data can feed both.
const char* const ShadowVertexShader = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 5) in vec4 iRow0;
layout(location = 6) in vec4 iRow1;
layout(location = 7) in vec4 iRow2;
uniform mat4 uToMap;

void main() {
    vec4 local = vec4(aPosition, 1.0);
    gl_Position = uToMap * vec4(dot(iRow0, local), dot(iRow1, local), dot(iRow2, local), 1.0);
}
)glsl";

// Writes no colour: the depth that the rasteriser stores is the whole result.
const char* const ShadowFragmentShader = "void main() {}\n";

// Passes the position on as it was before `uToClip`, so that the fragment shader can compare it
// with `uClip` in the overlay's own units.
const char* const OverlayVertexShader = R"glsl(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;
uniform mat4 uToClip;
out vec4 vPlace;  // uv, position
out vec4 vColor;
out vec2 vEdge;

void main() {
    gl_Position = uToClip * vec4(aPosition, 0.0, 1.0);
    vPlace = vec4(aUv, aPosition);
    vColor = aColor;
    vEdge = aEdge;
}
)glsl";

// With `vEdge.x` above zero the texture's alpha is a field that is cut at that value; otherwise
// the texel is used as it is. The cut is one `blur` wide: with an edge of 0.5 and a blur of 0.2,
// alpha 0.4 gives 0, 0.5 gives 0.5 and 0.6 gives 1. The colour is clamped before it is multiplied
// by alpha, so it cannot exceed it.
const char* const OverlayFragmentShader = R"glsl(
uniform vec4 uClip;
in vec4 vPlace;
in vec4 vColor;
in vec2 vEdge;
out vec4 oColor;

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    // The bias picks the finer of two mip levels, which keeps icons sharp.
    vec4 texel = texture(uColorMap, vPlace.xy, -0.5);
    float blur = max(length(vec2(dFdx(texel.a), dFdy(texel.a))) + vEdge.y, 1e-4);
    float inside = clamp((texel.a - vEdge.x) / blur + 0.5, 0.0, 1.0);
    color *= vEdge.x > 0.0 ? vec4(1.0, 1.0, 1.0, inside) : texel;
#endif
#ifdef CLIPPED
    vec2 within = step(uClip.xy, vPlace.zw) * step(vPlace.zw, uClip.zw);
    color.a *= within.x * within.y;
#endif
    color = clamp(color, 0.0, 1.0);
    oColor = vec4(color.rgb * color.a, color.a);
}
)glsl";

// Needs no vertex buffer: the numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3),
// one triangle that covers the screen with `vUv` from 0 to 1 across it. Its depth is that of the
// far plane.
const char* const CoverVertexShader = R"glsl(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)glsl";

// Up to a height of 0.02 `low` is 1 and the colour is the horizon's; from about 0.61 it is the
// zenith's. The glare has a wide halo and a small disc, which together reach 2.35 straight at the
// sun, and both fade out with `high` towards the horizon. The dither moves colours by up to half a
// step of 8 bits, which breaks up bands in the smooth gradient.
const char* const SkyShader = R"glsl(
uniform mat4 uToDirection;
uniform vec4 uZenith;
uniform vec4 uHorizon;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec3 direction = normalize(mat3(uToDirection) * vec3(vUv * 2.0 - 1.0, 1.0));
    // Level at the horizon, so that fogged scenery fades into it without a seam.
    float low = 1.0 - clamp((direction.y - 0.02) * 1.7, 0.0, 1.0);
    float high = 1.0 - low * low * (0.4 + 0.6 * low);
    vec3 color = mix(uHorizon.rgb, uZenith.rgb, high);

    float aside = 1.0 - dot(direction, uToSun.xyz);
    float glare = 0.35 / (1.0 + aside * 45.0) + 2.0 * clamp((0.0011 - aside) * 6000.0, 0.0, 1.0);
    color += uSunLight.rgb * (glare * min(high * 4.0, 1.0));

    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    oColor = vec4(color + dither / 255.0, 1.0);
}
)glsl";

// Rebuilds points in front of the eye from depth and measures how far the surroundings rise above
// the surface. `PointAt` snaps to a texel's centre, so that the position fits the depth read
// there. `turn` is 0, 0.75, 0.25 and 0.5 over a block of four pixels, which `OcclusionBlendShader`
// has to smooth out. Rises below 0.15 are ignored, so that flat ground does not shade itself, and
// a blocker counts fully up to the radius and not at all from twice that. The shade is whole up to
// a depth of 40 and gone at 60.
const char* const OcclusionShader = R"glsl(
uniform vec4 uLens;       // half spread, and the projection's two depth terms
uniform vec4 uOcclusion;  // intensity, radius, size of a depth texel
in vec2 vUv;
out vec4 oColor;

vec3 PointAt(vec2 uv) {
    uv = (floor(uv / uOcclusion.zw) + 0.5) * uOcclusion.zw;
    float depth = uLens.w / (texture(uSecondMap, uv).r * 2.0 - 1.0 - uLens.z);
    return vec3((uv * 2.0 - 1.0) * uLens.xy, 1.0) * depth;
}

// The slope towards the nearer neighbour, so that it never spans a silhouette.
vec3 Slope(vec3 point, vec2 uv, vec2 step) {
    vec3 ahead = PointAt(uv + step) - point;
    vec3 behind = point - PointAt(uv - step);
    return abs(ahead.z) < abs(behind.z) ? ahead : behind;
}

void main() {
    vec2 uv = vUv - 0.25 * uOcclusion.zw;
    vec3 point = PointAt(uv);
    vec3 normal = normalize(cross(Slope(point, uv, vec2(0.0, uOcclusion.w)), Slope(point, uv, vec2(uOcclusion.z, 0.0))));

    // Four neighbouring pixels share out the directions between them; the blend averages them again.
    vec2 cell = mod(floor(gl_FragCoord.xy), 2.0);
    float turn = (cell.x * 2.0 + abs(cell.x - cell.y)) * 0.25;
    vec2 reach = min(uOcclusion.y / point.z, 0.3) * 0.5 / uLens.xy;
    const int Taps = 6;
    float blocked = 0.0;
    for (int i = 0; i < Taps; ++i) {
        float angle = float(i) * 2.39996 + turn * 6.28319;
        vec3 away = PointAt(uv + vec2(cos(angle), sin(angle)) * reach * ((float(i) + turn + 0.5) / float(Taps))) - point;
        float span = length(away) + 1e-4;
        blocked += max(dot(away, normal) / span - 0.15, 0.0) * clamp(2.0 - span / uOcclusion.y, 0.0, 1.0);
    }
    float shade = min(blocked * 3.0 / float(Taps), 0.8) * uOcclusion.x * Clearness(length(point));
    oColor = vec4(shade * clamp(3.0 - point.z / 20.0, 0.0, 1.0));
}
)glsl";

// Black with the shade as alpha: under premultiplied blending a shade of 0.3 leaves 70% of the
// picture's brightness.
const char* const OcclusionBlendShader = R"glsl(
uniform vec4 uTexel;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec2 reach = 0.5 * uTexel.xy;
    vec2 across = vec2(-reach.x, reach.y);
    float shade = 0.25 * (texture(uSecondMap, vUv + reach).r + texture(uSecondMap, vUv - reach).r +
                          texture(uSecondMap, vUv + across).r + texture(uSecondMap, vUv - across).r);
    oColor = vec4(0.0, 0.0, 0.0, shade);
}
)glsl";

// Finds where each pixel's point stood in the last frame from its depth and the matrix alone, so
// the camera's movement blurs the picture and a thing's own movement does not. The blur is held to
// 0.04 of the picture: a travel of 0.1 is cut to that. The taps run from -0.5 to 0.5 of it, so the
// blur stays centred on the pixel. The lower limit on `last.w` avoids a division by zero.
const char* const MotionBlurShader = R"glsl(
uniform mat4 uToLastFrame;
uniform vec4 uBlur;  // intensity
in vec2 vUv;
out vec4 oColor;

void main() {
    vec4 last = uToLastFrame * vec4(vec3(vUv, texture(uSecondMap, vUv).r) * 2.0 - 1.0, 1.0);
    vec2 travel = (vUv - (last.xy / max(last.w, 1e-6) * 0.5 + 0.5)) * uBlur.x;
    travel *= min(1.0, 0.04 / (length(travel) + 1e-6));
    const int Taps = 5;
    vec3 color = vec3(0.0);
    for (int i = 0; i < Taps; ++i) {
        color += texture(uColorMap, vUv + travel * (float(i) / float(Taps - 1) - 0.5)).rgb;
    }
    oColor = vec4(color / float(Taps), 1.0);
}
)glsl";

// Neighbours are clamped to the picture, because `texelFetch` outside it is undefined: at a width
// of 800, `high.x` stops at 799. Contrast below 0.03 leaves a pixel as it is, and from 0.1 the
// blur applies in full; its weights, 0.35 twice and 0.3, add up to 1. Aberration adds the
// difference from `plain` instead of replacing the channel, which keeps the smoothing done before
// it. Its shift grows with the cube of the distance from the centre.
const char* const FinishShader = R"glsl(
uniform vec4 uFinish;  // size of a texel, aberration
in vec2 vUv;
out vec4 oColor;

vec3 Tap(vec2 texels) { return texture(uColorMap, vUv + texels * uFinish.xy).rgb; }
// Unfiltered, which is several times cheaper on a software renderer.
float LumaAt(int x, int y) { return Luma(texelFetch(uColorMap, ivec2(x, y), 0).rgb); }

void main() {
    vec3 plain = Tap(vec2(0.0));
    vec3 color = plain;
#ifdef FXAA
    // Finds the run of an edge from the brightness of the diagonal neighbours, and blurs along it.
    ivec2 here = ivec2(vUv / uFinish.xy);
    ivec2 low = max(here - 1, 0);
    ivec2 high = min(here + 1, ivec2(1.0 / uFinish.xy - 0.5));
    vec4 corners = vec4(LumaAt(low.x, low.y), LumaAt(high.x, low.y), LumaAt(low.x, high.y), LumaAt(high.x, high.y));
    vec2 slope = vec2(dot(corners, vec4(-1.0, 1.0, -1.0, 1.0)), dot(corners, vec4(-1.0, -1.0, 1.0, 1.0)));
    float contrast = length(slope);
    vec2 along = vec2(-slope.y, slope.x) / (contrast + 1e-5);
    // The nearer an edge runs to an axis, the longer its steps.
    along *= clamp(0.35 / (min(abs(along.x), abs(along.y)) + 1e-3), 0.6, 1.6);
    color = mix(plain, (Tap(along) + Tap(-along)) * 0.35 + plain * 0.3, smoothstep(0.03, 0.1, contrast));
#endif
#ifdef ABERRATION
    vec2 outward = vUv - 0.5;
    vec2 shift = outward * dot(outward, outward) * (0.1 * uFinish.z);
    color.r += texture(uColorMap, vUv - shift).r - plain.r;
    color.b += texture(uColorMap, vUv + shift).b - plain.b;
#endif
    oColor = vec4(color, 1.0);
}
)glsl";

} // namespace engine::gl

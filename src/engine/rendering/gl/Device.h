#pragma once

#include "engine/rendering/Graphics.h"

#include <GLES3/gl3.h>

#include <initializer_list>
#include <map>
#include <span>
#include <utility>

// Thin owners of OpenGL's objects. All of them need the window's context, from construction to destruction.

namespace engine::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &name); }
    ~Handle() { Delete(1, &name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using SamplerHandle = Handle<glGenSamplers, glDeleteSamplers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Which texture unit each sampler of the shaders reads. Textures are filled on a unit of their own.
enum Unit : GLuint { ColorUnit, SecondUnit, ShadowUnit, UploadUnit };

void BindTexture(Unit unit, GLuint texture, GLuint sampler = 0);

template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// Where a shader input lies in a vertex. Bytes are read as 0..1.
struct Attribute {
    GLuint location;
    GLint components;
    std::size_t offset;
    GLenum type = GL_FLOAT;

    void Point(GLsizei stride, std::size_t base = 0) const;
};

/// Indexed triangles on the device.
class Geometry {
public:
    Geometry(GLsizei stride, std::initializer_list<Attribute> attributes);

    template <class Vertex>
    void Set(std::span<const Vertex> vertexData, std::span<const std::uint32_t> indexData, GLenum usage) {
        Bind();
        Upload(GL_ARRAY_BUFFER, vertices, vertexData, usage);
        Upload(GL_ELEMENT_ARRAY_BUFFER, indices, indexData, usage);
        indexCount = static_cast<int>(indexData.size());
        bytes = vertexData.size_bytes() + indexData.size_bytes();
    }
    void Bind() const { glBindVertexArray(layout); }
    int IndexCount() const { return indexCount; }
    std::size_t Bytes() const { return bytes; }

private:
    VertexArrayHandle layout;
    BufferHandle vertices;
    BufferHandle indices;
    int indexCount = 0;
    std::size_t bytes = 0;
};

/// Whether the device is the software renderer, which fills pixels on the processor's cores.
bool FillsOnProcessor();
/// Has the device start on all that it was sent.
void HandOver();

/// Draws from the bound geometry, and counts it.
void DrawIndexed(FrameStats& stats, std::size_t firstIndex, std::size_t indexCount, int instances = 1);
/// Draws the one triangle that `CoverVertexShader` spreads over the target.
void DrawCover(FrameStats& stats);

/// Somewhere to draw: the window, or a `RenderTarget`.
struct Surface {
    GLuint framebuffer = 0;
    PixelSize size;

    void Bind() const;
};

/// Textures to draw into. They take no memory until the first `Resize`.
class RenderTarget {
public:
    enum class Holds { Color, ColorAndDepth, ShadowDepth };

    explicit RenderTarget(Holds holds) : holds(holds) {}

    /// Does nothing at the size that it has.
    void Resize(PixelSize newSize);
    Surface AsSurface() const { return {framebuffer, size}; }
    GLuint ColorTexture() const { return color; }
    GLuint DepthTexture() const { return depth; }
    std::size_t Bytes() const;

private:
    Holds holds;
    FramebufferHandle framebuffer;
    TextureHandle color;
    TextureHandle depth;
    PixelSize size;
};

/// A linked pair of shaders.
class Program {
public:
    /// Throws `std::runtime_error` with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    /// Sets a uniform of the program in use. `uniform` must be a literal.
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, const Mat4& value);

private:
    GLint Locate(std::string_view uniform);

    GLuint name;
    std::map<std::string_view, GLint> locations;
};

/// One shader text, compiled on demand for each set of its switches.
class ProgramFamily {
public:
    /// Bit `i` of a variant defines `switches[i]`.
    ProgramFamily(const char* vertexSource, const char* fragmentSource, std::vector<const char*> switches = {})
        : vertexSource(vertexSource), fragmentSource(fragmentSource), switches(std::move(switches)) {}

    Program& Use(unsigned variant = 0);

private:
    const char* vertexSource;
    const char* fragmentSource;
    std::vector<const char*> switches;
    std::map<unsigned, Program> variants;
};

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

} // namespace engine::gl

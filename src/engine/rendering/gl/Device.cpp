/*
 * Wraps the OpenGL ES calls that the renderer is built on: binding textures, drawing, render
 * targets and shader programs. Draws add to the frame's statistics, and on a software renderer
 * indexed ones also count towards the next hand-over, which is tracked in variables shared by the
 * whole process. Much here acts on OpenGL's current state, so the order of calls matters: a
 * geometry is bound before DrawIndexed, and a program is in use before its uniforms are set.
 */
#include "engine/rendering/gl/Device.h"

#include "engine/rendering/gl/Shaders.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <string_view>

namespace engine::gl {
namespace {

/// OpenGL takes offsets into a buffer in the form of pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// Works on the framebuffer and the texture unit that are current, so the caller chooses both. The
// storage starts with undefined content, and the texture stays bound afterwards.
void Attach(GLenum attachment, GLuint texture, PixelSize size, GLint storage, GLenum format, GLenum type,
            GLint filter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, storage, size.width, size.height, 0, format, type, nullptr);
    // There is just one level. AssetCache binds render textures with samplers that use mipmaps,
    // and without this limit OpenGL would treat the texture as incomplete and sample black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on while it is attached.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        // A longer log is cut off to fit; the zeros make it an empty string if nothing is written.
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
    }
}

/// The software renderer fills no pixel until work is handed to its threads, and so a frame handed over whole keeps
/// them idle while it is set up. Handed over every so many triangles, one part is filled while the next is set up;
/// the first part after each hand-over asked for is a small one, so that the threads start early. A graphics card
/// gains nothing from that, and a tiled one would store and reload its tiles at each hand-over.
constexpr int TrianglesInFirstPart = 3000;
constexpr int TrianglesPerHandOver = 15000;
int trianglesNotHandedOver = 0;
bool inFirstPart = true;

void HandOverIfDue(int trianglesDrawn) {
    if (!FillsOnProcessor()) {
        return;
    }
    trianglesNotHandedOver += trianglesDrawn;
    // After HandOver, draws of 2000 and 1500 triangles reach 3500 and are flushed as the first
    // part; the next flush waits for another 15000. A single draw is never split, so a part can be
    // larger than its limit.
    if (trianglesNotHandedOver >= (inFirstPart ? TrianglesInFirstPart : TrianglesPerHandOver)) {
        glFlush();
        trianglesNotHandedOver = 0;
        inFirstPart = false;
    }
}

} // namespace

// Starts the count afresh, so the next part is a small one again.
void HandOver() {
    glFlush();
    trianglesNotHandedOver = 0;
    inFirstPart = true;
}

bool FillsOnProcessor() {
    // Asked once and kept for the whole run, so the first call needs a current OpenGL context:
    // without one the name is null and the answer would stay false.
    static const bool software = [] {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer != nullptr && std::string_view(renderer).starts_with("llvmpipe");
    }();
    return software;
}

void BindTexture(Unit unit, GLuint texture, GLuint sampler) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A sampler overrides the texture's own filter and wrap settings; with 0 the texture's own
    // apply.
    glBindSampler(unit, sampler);
}

void Attribute::Point(GLsizei stride, std::size_t base) const {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so an unsigned byte of 255 arrives as 1.0. The
    // pointer refers to the buffer bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, stride, BufferOffset(base + offset));
}

Geometry::Geometry(GLsizei stride, std::initializer_list<Attribute> attributes) {
    Bind();
    // Has to come before the loop, as each attribute remembers the buffer that is bound when it is
    // set.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    for (const Attribute& attribute : attributes) {
        attribute.Point(stride);
    }
}

void DrawIndexed(FrameStats& stats, std::size_t firstIndex, std::size_t indexCount, int instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)), instances);
    // 36 indices drawn 10 times count as 120 triangles. They are added after the draw call, so
    // that a flush which falls due includes it.
    const int triangles = static_cast<int>(indexCount / 3) * instances;
    ++stats.drawCalls;
    stats.triangles += triangles;
    HandOverIfDue(triangles);
}

void DrawCover(FrameStats& stats) {
    // No vertex data is bound, so the vertex shader has to work out its three corners from
    // gl_VertexID. Culling is off so that their winding does not matter, and it stays off for
    // whoever draws next.
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of a framebuffer, so it has to be set along with it.
    glViewport(0, 0, size.width, size.height);
}

void RenderTarget::Resize(PixelSize newSize) {
    // Stores the new size while comparing the old. An equal size keeps the textures and their
    // content; any other discards both.
    if (std::exchange(size, newSize) == newSize) {
        return;
    }
    // A target may be sized in the middle of drawing into another.
    glActiveTexture(GL_TEXTURE0 + UploadUnit);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (holds == Holds::ShadowDepth) {
        Attach(GL_DEPTH_ATTACHMENT, depth, size, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
               GL_LINEAR);
        // Applies to the depth texture that Attach has left bound. Sampling then returns the
        // result of a depth comparison instead of the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else {
        Attach(GL_COLOR_ATTACHMENT0, color, size, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    }
    if (holds == Holds::ColorAndDepth) {
        Attach(GL_DEPTH_ATTACHMENT, depth, size, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

std::size_t RenderTarget::Bytes() const {
    // A depth of 24 bits is counted as 4 bytes, which with 4 for the colour makes 8: a target of
    // 256 by 256 takes 524288 bytes.
    const std::size_t perPixel = holds == Holds::ShadowDepth ? 2 : holds == Holds::Color ? 4 : 8;
    return perPixel * size.width * size.height;
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name(glCreateProgram()) {
    AttachShader(name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(name, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("A shader does not link: {}", message.data()));
    }
    // Uniforms are set on the program in use, so this comes first. The units never change, and the
    // program keeps them. A shader that lacks one of these maps has location -1, which OpenGL
    // ignores.
    Use();
    glUniform1i(Locate("uColorMap"), ColorUnit);
    glUniform1i(Locate("uSecondMap"), SecondUnit);
    glUniform1i(Locate("uShadowMap"), ShadowUnit);
}

// Sets the value on the program in use, which must be this one.
void Program::Set(std::string_view uniform, Vec4 value) {
    glUniform4fv(Locate(uniform), 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

GLint Program::Locate(std::string_view uniform) {
    // The location is looked up once per name, and a missing uniform's -1 is remembered as well.
    const auto [entry, added] = locations.try_emplace(uniform);
    if (added) {
        entry->second = glGetUniformLocation(name, std::string(uniform).c_str());
    }
    return entry->second;
}

Program& ProgramFamily::Use(unsigned variant) {
    auto found = variants.find(variant);
    if (found == variants.end()) {
        // A variant is compiled at its first use. The version must be the first line of a shader,
        // and the switches come before the prelude so that it can depend on them too.
        std::string head = "#version 300 es\n";
        for (std::size_t i = 0; i < switches.size(); ++i) {
            // Each bit turns on the switch of the same index: variant 5 is binary 101 and defines
            // switches 0 and 2.
            if ((variant >> i & 1) != 0) {
                head += fmt::format("#define {}\n", switches[i]);
            }
        }
        head += ShaderPrelude;
        found = variants.try_emplace(variant, head + vertexSource, head + fragmentSource).first;
    }
    found->second.Use();
    return found->second;
}

} // namespace engine::gl

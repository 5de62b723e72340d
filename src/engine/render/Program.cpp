/*
 * Builds a GLES 3 program from a fixed vertex shader and a fragment shader made of the Shader's
 * uniforms and body. Use then binds it and sets the scale, the time and the material's numbers for
 * the draws that follow.
 */
#include "engine/render/Program.h"

#include <cmath>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
uniform vec2 toDevice;
out vec2 uv;
out vec4 tint;
void main() {
    uv = coordinate;
    tint = color;
    gl_Position = vec4(position * toDevice, 0.0, 1.0);
})";

// The single braces take the uniforms and the body; fmt turns the doubled ones into plain braces.
constexpr const char* fragmentTemplate = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform float time;
{}
in vec2 uv;
in vec4 tint;
out vec4 result;
float Brightness(vec4 color) {{ return dot(color.rgb, vec3(0.3, 0.59, 0.11)); }}
void main() {{ {} }})";

// A stage that fails to compile makes the link fail too, so the link status answers for both
// stages.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const Shader& shader) : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, vertexSource);
    Attach(id, GL_FRAGMENT_SHADER, fmt::format(fragmentTemplate, shader.uniforms, shader.body).c_str());
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(id, sizeof reason, nullptr, reason);
        Faults::Report(fmt::format("The shader {}", shader.name), reason);
    }
    // A uniform that the linked program does not use has the location -1, which glUniform ignores,
    // so shaders without time need no case of their own.
    toDeviceLocation = glGetUniformLocation(id, "toDevice");
    timeLocation = glGetUniformLocation(id, "time");
}

void Program::Use(Vec2 toDevice, const Material* material) const {
    glUseProgram(id);
    glUniform2f(toDeviceLocation, toDevice.x, toDevice.y);
    // Without a material, time and the other uniforms keep the values this program last had.
    if (!material) return;
    // Wrapping at 60 keeps the number small, where a float still has fine steps.
    glUniform1f(timeLocation, static_cast<float>(std::fmod(Time::Now(), 60)));
    for (const auto& [name, value] : material->Floats())
        glUniform1f(glGetUniformLocation(id, name.c_str()), value);
}

}  // namespace engine

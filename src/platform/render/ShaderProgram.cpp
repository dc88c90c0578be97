/*
 * Compiles a vertex and a fragment shader, links them into one program and owns that program until
 * destruction. Every step needs the GL context to be current, destruction included. A failure
 * deletes the GL objects made so far before it throws, because the destructor does not run for a
 * half-built object.
 */
#include "platform/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <vector>

#include "platform/core/Error.h"

namespace platform::render {

namespace {

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports includes the closing zero and is 0 when there is no log. At least one
    // zeroed byte keeps data() a valid empty string in that case.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

// The caller owns the returned shader and must delete it; on failure nothing is left to delete.
GLuint compile(const std::string& programName, GLenum stage, const char* source) {
    const char* stageName = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
    const GLuint shader = glCreateShader(stage);
    if (shader == 0) {
        throw core::Error("shader program '" + programName + "': cannot create the " + stageName +
                          " shader (is a GL context current?)");
    }
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log must be read before the shader is deleted, as it goes with it.
        const std::string log = shaderLog(shader);
        glDeleteShader(shader);
        throw core::Error("shader program '" + programName + "': the " + stageName +
                          " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : _name(std::move(name)) {
    const GLuint vertex = compile(_name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(_name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader already exists when the fragment shader fails, and nothing else would
        // delete it.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // The program keeps what it needs; the shader objects can go either way.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = programLog(_program);
        glDeleteProgram(_program);
        throw core::Error("shader program '" + _name + "' does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

int ShaderProgram::uniformLocation(const char* uniform) const {
    const GLint location = glGetUniformLocation(_program, uniform);
    // GL answers -1 also for a uniform that is declared but does not affect the output, so
    // removing its last use from a shader makes this throw.
    if (location < 0) throw core::Error("shader program '" + _name + "' has no uniform " + uniform);
    return location;
}

}  // namespace platform::render

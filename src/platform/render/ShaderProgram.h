#pragma once

#include <string>

namespace platform::render {

// A linked GLSL ES program on the current context. Compile and link failures throw
// core::Error with the driver's log, naming the program and the stage that failed.
class ShaderProgram {
public:
    ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned id() const { return _program; }
    const std::string& name() const { return _name; }
    // Throws core::Error when the program has no active uniform of that name.
    int uniformLocation(const char* uniform) const;

private:
    std::string _name;
    unsigned _program = 0;
};

}  // namespace platform::render

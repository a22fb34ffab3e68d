#pragma once

#include <GLES3/gl3.h>

#include <string>

// A linked GLSL ES 3.00 program. A shader that does not compile or link leaves it invalid with the
// driver's message in error().
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return mProgram != 0; }
    const std::string& error() const { return mError; }
    GLuint id() const { return mProgram; }
    void Use() const { glUseProgram(mProgram); }
    // -1 for a uniform the shader does not use (setting it is then a no-op).
    GLint Uniform(const char* name) const { return glGetUniformLocation(mProgram, name); }

private:
    GLuint Compile(GLenum type, const char* source);

    GLuint mProgram = 0;
    std::string mError;
};

/*
 * Turns pairs of shader files into GL programs. Loading only reads the sources and caches the pair
 * by its two paths; compiling waits until use() finds no program and calls build(). A failed build
 * marks the shader broken, so later calls return false without building or warning again.
 */
#include "engine/render/Shader.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

/// Fragment shaders have no default precision, and files written for the desktop leave it out.
constexpr char kFragmentPrologue[] = "precision mediump float;\n";

Map<Shader>& cache()
{
    // Never destroyed, so its shaders do not delete GL programs during static destruction at exit.
    static auto& shaders = *new Map<Shader>;
    return shaders;
}

void attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached, the shader is only flagged for deletion and goes with the program. A compile
    // error surfaces as a failed link.
    glDeleteShader(shader);
}

} // namespace

Shader* Shader::load(std::string_view vertexPath, std::string_view fragmentPath)
{
    const std::string name = std::string(vertexPath) + " with " + std::string(fragmentPath);
    if (const auto cached = cache().find(name); cached != cache().end())
        return cached->second;
    // A missing file leaves no entry, so a later call looks again.
    if (!files::find(vertexPath) || !files::find(fragmentPath))
        return nullptr;
    return cache()[name] = makeRef<Shader>(name, files::read(vertexPath), files::read(fragmentPath));
}

void Shader::clearCache()
{
    cache().clear();
}

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name(std::move(name)), vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)),
      program([](unsigned made) { glDeleteProgram(made); })
{
}

bool Shader::use(const float (&projection)[16])
{
    if (program.get() == 0 && !broken)
        broken = !build();
    if (broken)
        return false;
    glUseProgram(program.get());
    glUniformMatrix4fv(projectionUniform, 1, GL_FALSE, projection);
    return true;
}

bool Shader::build()
{
    const GLuint made = glCreateProgram();
    program.reset(made);
    // GLSL wants #version ahead of any statement, so such a source goes in without the prologue.
    const bool hasVersion = fragmentSource.find("#version") != std::string::npos;
    attach(made, GL_VERTEX_SHADER, vertexSource);
    attach(made, GL_FRAGMENT_SHADER, hasVersion ? fragmentSource : kFragmentPrologue + fragmentSource);
    // Bound locations take effect at the next link, so these come before it.
    glBindAttribLocation(made, 0, "position");
    glBindAttribLocation(made, 1, "colour");
    glBindAttribLocation(made, 2, "texCoord");
    glLinkProgram(made);

    GLint linked = GL_FALSE;
    glGetProgramiv(made, GL_LINK_STATUS, &linked);
    // Also -1 when the program links but has no active projection uniform, which counts as broken
    // too.
    projectionUniform = linked ? glGetUniformLocation(made, "projection") : -1;
    if (projectionUniform < 0)
        warn("%s is not a usable shader", name.c_str());
    return projectionUniform >= 0;
}

} // namespace engine

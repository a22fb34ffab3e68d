#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

#include "platform/render/MeshData.h"

// A generated mesh on the GPU: its vertex and index buffers in a vertex array that also reads the
// per-piece instance attributes (locations 3 to 8) from wherever BindInstances points them.
class GlMesh {
public:
    explicit GlMesh(const MeshData& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // Binds the vertex array with the instance attributes reading from buffer at byteOffset.
    void BindInstances(GLuint buffer, std::size_t byteOffset) const;
    void DrawInstanced(GLsizei instanceCount) const;

    GLsizei indexCount() const { return mIndexCount; }
    std::size_t bytes() const { return mBytes; }

private:
    GLuint mVertexArray = 0;
    GLuint mVertexBuffer = 0;
    GLuint mIndexBuffer = 0;
    GLsizei mIndexCount = 0;
    std::size_t mBytes = 0;
};

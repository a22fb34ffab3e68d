#include "platform/render/UiPass.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/Debug.h"
#include "platform/render/UiDrawSource.h"
#include "platform/render/UiShaders.h"

namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

UiPass::UiPass() : mProgram(UiShaders::kVertex, UiShaders::kFragment) {
    if (!mProgram.valid()) {
        Debug::LogError("the widget shaders did not build: " + mProgram.error());
        return;
    }
    glGenVertexArrays(1, &mVertexArray);
    glBindVertexArray(mVertexArray);
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          Offset(offsetof(UiVertex, rgba)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, glyph)));
    glBindVertexArray(0);
    // Bound while no glyph page exists yet, so the glyph sampler always has a texture.
    mEmptyGlyphs = GlTexture::Page(4, GlTexture::Format::Coverage);
}

UiPass::~UiPass() {
    if (mVertexArray) glDeleteVertexArrays(1, &mVertexArray);
    if (mVertexBuffer) glDeleteBuffers(1, &mVertexBuffer);
    if (mIndexBuffer) glDeleteBuffers(1, &mIndexBuffer);
}

std::optional<UiGlyphRegion> UiPass::Glyph(int fontId, std::uint32_t glyphIndex, int pixelSize) {
    return mSource ? mGlyphs.Find(*mSource, fontId, glyphIndex, pixelSize) : std::nullopt;
}

void UiPass::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mBatcher.vertices().size() * sizeof(UiVertex)),
                 mBatcher.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mBatcher.indices().size() * sizeof(std::uint32_t)),
                 mBatcher.indices().data(), GL_STREAM_DRAW);
}

void UiPass::Draw(int viewportWidth, int viewportHeight, RenderStats& stats) {
    if (!mSource || !valid()) return;
    mSprites.BeginFrame();
    mGlyphs.BeginFrame();
    mList.Clear();
    mSource->BuildDrawList(mList);
    mBatcher.Build(mList, *this);
    if (mBatcher.batches().empty()) return;
    mSprites.Refresh();

    mProgram.Use();
    glUniform2f(mProgram.Uniform("uScreen"), static_cast<float>(viewportWidth),
                static_cast<float>(viewportHeight));
    glUniform1i(mProgram.Uniform("uSprites"), 0);
    glUniform1i(mProgram.Uniform("uGlyphs"), 1);
    glBindVertexArray(mVertexArray);
    Upload();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiBatch& batch : mBatcher.batches()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mSprites.page(batch.spritePage >= 0 ? batch.spritePage : 0).id());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D,
                      batch.glyphPage >= 0 ? mGlyphs.page(batch.glyphPage).id() : mEmptyGlyphs.id());
        if (batch.scissor) {
            // GL counts scissor rows from the bottom.
            const Rect& r = *batch.scissor;
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(r.x), static_cast<GLint>(viewportHeight - (r.y + r.height)),
                      static_cast<GLsizei>(std::max(r.width, 0.0f)),
                      static_cast<GLsizei>(std::max(r.height, 0.0f)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       Offset(batch.firstIndex * sizeof(std::uint32_t)));
        ++stats.widgetDrawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

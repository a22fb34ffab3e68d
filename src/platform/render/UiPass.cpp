/*
 * Each Draw takes a fresh draw list from the source, has the batcher turn it into vertices,
 * indices and batches, uploads both buffers and issues one indexed draw for each batch whose
 * program built. While it works, the batcher calls back into this object through UiAtlasLookup, so
 * looking up sprites and glyphs happens during Build, before any batch is drawn. The number of
 * sprite pages in a batch picks its shader program, and programs are kept once built.
 * Construction, drawing and destruction all make GL calls, so the context must be current for each
 * of them.
 */
#include "platform/render/UiPass.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/render/UiDrawSource.h"
#include "platform/render/UiShaders.h"

namespace {

// With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

// Slots fill from the first, so the last one in use says which program samples them all.
int SlotsUsed(const UiBatch& batch) {
    // Starts at 1, so a batch with glyphs alone runs the one-page program. Pages {7, 2, -1, -1}
    // give 2.
    int used = 1;
    for (int slot = 0; slot < UiBatch::kSpriteSlots; ++slot)
        if (batch.spritePages[static_cast<std::size_t>(slot)] >= 0) used = slot + 1;
    return used;
}

}  // namespace

UiPass::UiPass() {
    // The program for one page now, so a device that cannot build it is known at once; the others as
    // a screen first needs them (each one the driver holds costs memory).
    if (!Program(1).valid()) {
        Debug::LogError("the widget shaders did not build: " + Program(1).error());
        // The GL names stay 0 and valid() stays false, so Draw returns at once and the destructor
        // has nothing to delete.
        return;
    }
    glGenVertexArrays(1, &mVertexArray);
    glBindVertexArray(mVertexArray);
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    // The vertex array records this binding, so it must be bound first. The array buffer is
    // recorded by each glVertexAttribPointer call instead, so that buffer has to be bound before
    // those.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          Offset(offsetof(UiVertex, rgba)));
    glEnableVertexAttribArray(3);
    // Reads glyph and spriteSlot as one pair, not normalised: slot 2 reaches the shader as 2.0,
    // which its branches compare with 0.5, 1.5 and so on. The colour above is normalised, so 255
    // becomes 1.0.
    glVertexAttribPointer(3, 2, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(UiVertex),
                          Offset(offsetof(UiVertex, glyph)));
    glBindVertexArray(0);
    // Bound while no glyph page exists yet, so the glyph sampler always has a texture.
    mEmptyGlyphs = GlTexture::Page(4, GlTexture::Format::Coverage);
}

UiPass::~UiPass() {
    if (mVertexArray) glDeleteVertexArrays(1, &mVertexArray);
    if (mVertexBuffer) glDeleteBuffers(1, &mVertexBuffer);
    if (mIndexBuffer) glDeleteBuffers(1, &mIndexBuffer);
}

// Takes 1 to kSpriteSlots. A program that failed stays in its place, so it is neither rebuilt nor
// logged again, and callers must check valid().
const GlProgram& UiPass::Program(int slots) {
    std::unique_ptr<GlProgram>& program = mPrograms[static_cast<std::size_t>(slots - 1)];
    if (!program) {
        program = std::make_unique<GlProgram>(UiShaders::kVertex, UiShaders::Fragment(slots).c_str());
        if (!program->valid() && slots > 1)
            Debug::LogError("the widget shaders for " + std::to_string(slots) +
                            " pages did not build: " + program->error());
        // A program built late: the compiler's tables need not stay for the rest of the run.
        if (slots > 1) glReleaseShaderCompiler();
    }
    return *program;
}

std::optional<UiGlyphRegion> UiPass::Glyph(int fontId, std::uint32_t glyphIndex, int pixelSize) {
    return mSource ? mGlyphs.Find(*mSource, fontId, glyphIndex, pixelSize) : std::nullopt;
}

std::size_t UiPass::gpuBytes() const {
    return mSprites.gpuBytes() + mGlyphs.gpuBytes() + mEmptyGlyphs.bytes() + mBufferBytes;
}

// Needs mVertexArray bound, because the index buffer binding goes into whichever vertex array is
// current. glBufferData gives each buffer new storage, so draws still reading the last frame's
// data are not disturbed.
void UiPass::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mBatcher.vertices().size() * sizeof(UiVertex)),
                 mBatcher.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mBatcher.indices().size() * sizeof(std::uint32_t)),
                 mBatcher.indices().data(), GL_STREAM_DRAW);
    mBufferBytes =
        mBatcher.vertices().size() * sizeof(UiVertex) + mBatcher.indices().size() * sizeof(std::uint32_t);
}

void UiPass::Draw(int viewportWidth, int viewportHeight, RenderStats& stats) {
    if (!mSource || !valid()) return;
    mSprites.BeginFrame();
    mGlyphs.BeginFrame();
    mList.Clear();
    mSource->BuildDrawList(mList);
    mBatcher.Build(mList, *this);
    // A page that grew moved the sprites on it; the second build finds every one already placed.
    if (mSprites.TakeGrown()) mBatcher.Build(mList, *this);
    // An empty list leaves the widget counts in stats as the caller passed them.
    if (mBatcher.batches().empty()) return;
    mSprites.Refresh();

    // Builds every program this frame needs before the uniforms are set, so a new one gets them
    // too and the lookup in the draw loop never meets a null pointer.
    for (const UiBatch& batch : mBatcher.batches())
        Program(SlotsUsed(batch));
    const std::array<GLint, UiBatch::kSpriteSlots> spriteUnits{0, 1, 2, 3};
    for (int slots = 1; slots <= UiBatch::kSpriteSlots; ++slots) {
        const GlProgram* built = mPrograms[static_cast<std::size_t>(slots - 1)].get();
        if (!built || !built->valid()) continue;
        const GlProgram& program = *built;
        program.Use();
        glUniform2f(program.Uniform("uScreen"), static_cast<float>(viewportWidth),
                    static_cast<float>(viewportHeight));
        // Sprite pages sit on texture units 0 to 3 and the glyph page on unit 4. The count matches
        // the length of the sampler array in this program.
        glUniform1iv(program.Uniform("uSprites"), slots, spriteUnits.data());
        glUniform1i(program.Uniform("uGlyphs"), UiBatch::kSpriteSlots);
    }
    glBindVertexArray(mVertexArray);
    Upload();
    // Batches follow the list's order and later ones cover earlier ones, so depth must not decide.
    // The scissor is off because clips were already cut into the triangles.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour arrives already multiplied by alpha; GL_SRC_ALPHA here would apply it twice and
    // darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    const GlProgram* current = nullptr;
    for (const UiBatch& batch : mBatcher.batches()) {
        const GlProgram* program = mPrograms[static_cast<std::size_t>(SlotsUsed(batch) - 1)].get();
        if (!program->valid()) continue;
        if (program != current) {
            program->Use();
            current = program;
        }
        // Unused slots hold page 0, so every sampler has a texture.
        for (int slot = 0; slot < UiBatch::kSpriteSlots; ++slot) {
            const int page = batch.spritePages[static_cast<std::size_t>(slot)];
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + slot));
            glBindTexture(GL_TEXTURE_2D, mSprites.page(page >= 0 ? page : 0).id());
        }
        glActiveTexture(GL_TEXTURE0 + UiBatch::kSpriteSlots);
        glBindTexture(GL_TEXTURE_2D,
                      batch.glyphPage >= 0 ? mGlyphs.page(batch.glyphPage).id() : mEmptyGlyphs.id());
        // firstIndex counts indices while GL wants bytes: index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       Offset(batch.firstIndex * sizeof(std::uint32_t)));
        ++stats.widgetDrawCalls;
    }
    stats.widgetSpritePageBreaks = mBatcher.breaks().spritePages;
    stats.widgetGlyphPageBreaks = mBatcher.breaks().glyphPage;
    // Depth test, culling and scissor stay disabled after this, so a pass that follows has to
    // enable what it needs.
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

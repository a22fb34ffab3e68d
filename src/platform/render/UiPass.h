#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <memory>

#include "platform/render/GlProgram.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/UiAtlasLookup.h"
#include "platform/render/UiBatcher.h"
#include "platform/widgets/WidgetDrawList.h"

class UiDrawSource;

// Draws the widget tree over the board: the source's draw list batched into as few draws as its
// texture pages allow (a draw binds several sprite pages; clips are cut on the processor),
// premultiplied-alpha blended, in screen pixels.
class UiPass : private UiAtlasLookup {
public:
    UiPass();
    ~UiPass() override;
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void SetSource(UiDrawSource* source) { mSource = source; }
    bool valid() const { return mPrograms.front() && mPrograms.front()->valid(); }
    // Screen pixels per widget unit, so sprites are kept no larger than they are shown.
    void SetSpriteScale(float pixelsPerUnit) { mSprites.SetScreenScale(pixelsPerUnit); }
    void Draw(int viewportWidth, int viewportHeight, RenderStats& stats);
    // Atlas pages and the vertex buffers.
    std::size_t gpuBytes() const;

private:
    UiAtlasRegion White() override { return mSprites.White(); }
    UiAtlasRegion Sprite(const std::string& name) override { return mSprites.Find(name); }
    UiAtlasRegion SharperSprite(const std::string& name, float shown) override {
        return mSprites.FindSharper(name, shown);
    }
    std::optional<UiGlyphRegion> Glyph(int fontId, std::uint32_t glyphIndex, int pixelSize) override;
    void Upload();
    // The program sampling that many sprite pages, built when first asked for.
    const GlProgram& Program(int slots);

    UiDrawSource* mSource = nullptr;
    // By the number of sprite pages a batch uses: mPrograms[n - 1] samples n (none until needed).
    std::array<std::unique_ptr<GlProgram>, UiBatch::kSpriteSlots> mPrograms;
    SpriteAtlas mSprites;
    GlyphAtlas mGlyphs;
    WidgetDrawList mList;
    UiBatcher mBatcher;
    GLuint mVertexArray = 0;
    GLuint mVertexBuffer = 0;
    GLuint mIndexBuffer = 0;
    GlTexture mEmptyGlyphs;
    std::size_t mBufferBytes = 0;
};

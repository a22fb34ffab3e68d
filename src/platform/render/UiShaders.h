#pragma once

#include <string>

// GLSL ES 3.00 sources of the widget pass: pixels to clip space, sprite colour from one of the batch's
// sprite pages or glyph coverage, premultiplied alpha.
struct UiShaders {
    static constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aTexture;  // glyph (1) or sprite (0), sprite slot
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vTexture;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vTexture = aTexture;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

    // Sampler arrays take constant indices only, so the slot is picked by branches; the gradients
    // are taken outside them, where every pixel of a quad still runs together, for the mipmaps. A
    // software rasteriser runs every branch for every pixel, so there is one program for each number
    // of sprite pages a batch uses, and a batch with one page pays for one sprite fetch, not four.
    static std::string Fragment(int spriteSlots) {
        std::string source = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
flat in vec2 vTexture;
uniform sampler2D uSprites[)" + std::to_string(spriteSlots) + R"(];
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
    vec2 dx = dFdx(vUv);
    vec2 dy = dFdy(vUv);
    vec4 texel;
    if (vTexture.x > 0.5)
        texel = vec4(texture(uGlyphs, vUv).r);
)";
        for (int slot = 0; slot < spriteSlots; ++slot) {
            const std::string index = std::to_string(slot);
            source += slot + 1 < spriteSlots ? "    else if (vTexture.y < " + index + ".5)\n" : "    else\n";
            source += "        texel = textureGrad(uSprites[" + index + "], vUv, dx, dy);\n";
        }
        return source + "    fragColor = texel * vColor;\n}\n";
    }
};

#pragma once

// GLSL ES 3.00 sources of the widget pass: pixels to clip space, sprite colour or glyph coverage,
// premultiplied alpha.
struct UiShaders {
    static constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlyph;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vGlyph;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vGlyph = aGlyph;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

    static constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vGlyph;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
    vec4 texel = vGlyph > 0.5 ? vec4(texture(uGlyphs, vUv).r) : texture(uSprites, vUv);
    fragColor = texel * vColor;
}
)";
};

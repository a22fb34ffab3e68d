/*
 * Holds the GLSL text for two programs: one draws instanced pieces in colour, the other only lays
 * down their depth as seen from the light. Both vertex stages use aPosition and ModelMatrix()
 * without declaring them, so kInstanceInputs has to come ahead of each when the source is put
 * together. No string has a #version line, which GLSL ES 3.00 needs at the very start. The lit
 * stages read the depth result back through uShadowMap.
 */
#pragma once

// GLSL ES 3.00 sources of the board pass. Lighting: one sun with soft shadow-mapped shade, a
// hemisphere ambient, a Blinn-Phong highlight and the reflection of a simple studio (a bright soft box
// overhead) that makes metal read as metal; colours are authored in sRGB and lit in linear light.
struct BoardShaders {
    // Locations are fixed so that one vertex layout serves both programs. The model matrix arrives
    // as the top three rows of an affine transform, with the translation in each row's w: aRow0 =
    // (1, 0, 0, 5) moves a piece 5 along x. The mat4 constructor takes columns, so the transpose
    // turns these rows back into a matrix that multiplies column vectors.
    static constexpr const char* kInstanceInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aRow0;
layout(location = 4) in vec4 aRow1;
layout(location = 5) in vec4 aRow2;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aEmissive;
layout(location = 8) in vec4 aSurface;
mat4 ModelMatrix() { return transpose(mat4(aRow0, aRow1, aRow2, vec4(0.0, 0.0, 0.0, 1.0))); }
)";

    // An aEmissive.w of 13 unpacks to cell 6 with shadows on: floor(6.5) is 6 and 13 - 12 leaves
    // 1. With 4 columns that cell is column 2 of row 1. Gloss grows with the logarithm of
    // shininess and reaches 1 at 128, so shininess must be above zero; no axis may have zero scale
    // either, as the normal is divided by it. vNormal leaves here unnormalised, and the fragment
    // stage normalises it after interpolation.
    static constexpr const char* kLitVertex = R"(
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
// Where a draw from the coin-face atlas finds each piece's face (columns 0 for any other draw):
// columns, cell step, origin of the first face and a face's size, in texture coordinates.
uniform float uFaceColumns;
uniform vec2 uFaceCell;
uniform vec2 uFaceOrigin;
uniform vec2 uFaceSize;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmissive;
out vec4 vShadow;
// Shininess, metallic, whether shadows fall on the piece, and how much of the studio it mirrors: all
// the piece's own, so worked out here once rather than for every pixel.
flat out vec4 vSurface;
void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(aPosition, 1.0);
    // Pieces are placed by position, rotation and scale only, so the inverse transpose of the model's
    // 3x3 is that 3x3 with the normal divided by the squared scale of each axis.
    mat3 m = mat3(model);
    vNormal = m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])));
    vWorld = world.xyz;
    // Glow's w carries whether shadows fall on the piece (1 or 0) plus twice its coin-face cell.
    float cell = floor(aEmissive.w * 0.5);
    vUv = aUv * aSurface.zw;
    if (uFaceColumns > 0.0) {
        float row = floor(cell / uFaceColumns);
        vUv = uFaceOrigin + uFaceCell * vec2(cell - row * uFaceColumns, row) + uFaceSize * vUv;
    }
    float gloss = clamp(log2(aSurface.x) / 7.0, 0.0, 1.0);
    vSurface = vec4(aSurface.xy, aEmissive.w - 2.0 * cell, gloss * mix(0.12, 1.0, aSurface.y));
    vColor = vec4(pow(aColor.rgb, vec3(2.2)), aColor.a);
    vEmissive = pow(aEmissive.rgb, vec3(2.2));
    // Sampling the shadow a little off the surface keeps flat faces from shading themselves.
    vShadow = uLightViewProjection * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0);
    gl_Position = uViewProjection * world;
}
)";

    // Points outside the light's box count as lit. Otherwise strength blends the taps: half of
    // them lit at strength 0.75 gives 1 - 0.75 * 0.5 = 0.625. Faces turned from the sun skip the
    // lookup, since ndl already zeroes their diffuse sun and highlight. In Studio the repeated
    // squaring makes panel the 24th power and strip the 16th. Full shade still keeps 45% of the
    // reflection, and fog hides at most 70% of the colour. Fog and light colours enter before the
    // tone curve and the 1/2.2 power, so they are taken as linear.
    static constexpr const char* kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmissive;
in vec4 vShadow;
flat in vec4 vSurface;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

float Lit(float strength) {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (strength <= 0.0 || p.z >= 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0))))
        return 1.0;
    // Four filtered taps a texel and a half apart: each is itself a 2x2 comparison, so the edge gets
    // sixteen samples' worth of softness for the price of four.
    float ref = p.z - 0.0008;
    float d = uShadowTexel * 0.75;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-d, -d), ref)) + texture(uShadowMap, vec3(p.xy + vec2(d, -d), ref)) +
                texture(uShadowMap, vec3(p.xy + vec2(-d, d), ref)) + texture(uShadowMap, vec3(p.xy + vec2(d, d), ref));
    return mix(1.0, sum * 0.25, strength);
}

vec3 Studio(vec3 r) {
    // A dim room with a wide bright panel ahead and above the table and a cooler strip to the side:
    // flat metal facing up catches the panel across the far half of the board.
    vec3 room = mix(vec3(0.06, 0.05, 0.05), vec3(0.32, 0.34, 0.40), smoothstep(-0.3, 0.9, r.y));
    // Whole powers by squaring: the software driver pays for a general pow with a logarithm and an
    // exponential on every pixel.
    float p = max(dot(r, normalize(vec3(0.0, 0.47, 0.88))), 0.0);
    float p2 = p * p;
    float p8 = p2 * p2;
    p8 *= p8;
    float panel = p8 * p8 * p8;
    float s = max(dot(r, normalize(vec3(-0.85, 0.3, 0.3))), 0.0);
    s *= s;
    s *= s;
    s *= s;
    float strip = s * s;
    return room + vec3(2.4, 2.2, 1.9) * panel + vec3(0.55, 0.6, 0.75) * strip;
}

vec3 Tonemap(vec3 x) {
    x *= 0.9;
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
    float shininess = vSurface.x;
    float metallic = vSurface.y;
    vec4 texel = texture(uTexture, vUv);
    vec3 albedo = pow(texel.rgb, vec3(2.2)) * vColor.rgb;
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPosition - vWorld);
    vec3 h = normalize(uToLight + v);
    float ndl = max(dot(n, uToLight), 0.0);
    float lit = ndl > 0.0 ? Lit(uShadowStrength * vSurface.z) : 1.0;
    float nv = max(dot(n, v), 0.0);

    vec3 f0 = mix(vec3(0.04), albedo, metallic);
    float edge = 1.0 - nv;
    float edge2 = edge * edge;
    vec3 fresnel = f0 + (vec3(1.0) - f0) * (edge2 * edge2 * edge);
    vec3 ambient = uAmbient * mix(0.55, 1.0, n.y * 0.5 + 0.5);
    vec3 diffuse = albedo * (1.0 - 0.8 * metallic) * (ambient + uLightColor * ndl * lit);
    float highlight = pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 25.0;
    vec3 specular = fresnel * uLightColor * highlight * ndl * lit;
    vec3 reflection = Studio(reflect(-v, n)) * fresnel * vSurface.w * mix(0.45, 1.0, lit);

    vec3 color = diffuse + specular + reflection + vEmissive;
    float fog = smoothstep(uFogRange.x, uFogRange.y, length(uCameraPosition - vWorld));
    color = mix(color, uFogColor, fog * 0.7);
    fragColor = vec4(pow(Tonemap(color), vec3(1.0 / 2.2)), texel.a * vColor.a);
}
)";

    // Has to place pieces with the same ModelMatrix() and uLightViewProjection as the lit vertex
    // stage, because the depth stored here is compared with vShadow there. The normal offset
    // belongs to the lookup alone, so casters keep their true place.
    static constexpr const char* kDepthVertex = R"(
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * (ModelMatrix() * vec4(aPosition, 1.0));
}
)";

    // Depth is written by the fixed part of the pipeline, so no colour output is needed. Nothing
    // is discarded, so a caster blocks light over its whole mesh, whatever its texture's alpha.
    static constexpr const char* kDepthFragment = R"(
precision mediump float;
void main() {}
)";
};

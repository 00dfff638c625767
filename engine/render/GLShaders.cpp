/*
 * Holds GLSL text as string constants and hands it out as vertex and fragment pairs; nothing is
 * compiled here. Scene shaders join kVertex to a body that starts with FRAGMENT_HEADER, while the
 * full-screen passes join kBlitVertex to fragment sources that carry their own version line. The
 * two stages meet only by name: a fragment input must match a vertex output in name and type, or
 * the program fails to link. Renaming a varying in kVertex therefore means changing the header and
 * the bodies that read it.
 */
#include "engine/render/GLShaders.h"

namespace engine {
namespace {

// One vertex stage serves all the scene shaders. The clip and mask positions are taken from the
// world position, so UI clipping does not depend on the object's own transform. Texture
// coordinates are scaled, then offset: with _MainTex_ST (2, 2, 0.5, 0) the corner (1, 1) becomes
// (2.5, 2).
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Proj;
uniform mat3 u_NormalMatrix;
uniform vec4 _MainTex_ST;
uniform vec4 u_Tint;
uniform mat4 u_ClipFromWorld;
uniform mat4 u_MaskFromWorld;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_Local;
out vec4 v_Clip;
out vec2 v_MaskPos;
out vec3 v_World;
out vec3 v_Object;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Object = a_Position;
    v_Local = (u_ClipFromWorld * world).xyz;
    v_MaskPos = (u_MaskFromWorld * world).xy;
    v_Normal = normalize(u_NormalMatrix * a_Normal);
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color * u_Tint;
    gl_Position = u_Proj * u_View * world;
    v_Clip = gl_Position;
}
)";

// A macro, not a constant, because only adjacent string literals are joined by the compiler. It
// brings the #version line, which must come first, so the bodies leave it out. Lighting negates
// _LightDir because that points the way the light travels, and normalises the normal again because
// interpolation shortens it. Ambient 0.2 plus a white light 60 degrees off the normal gives 0.2 +
// 0.5 = 0.7; without a light only the ambient term remains.
#define FRAGMENT_HEADER                                                                                      \
    "#version 330 core\n"                                                                                    \
    "in vec3 v_Normal; in vec2 v_UV; in vec4 v_Color; in vec3 v_Local; in vec4 v_Clip; in vec2 v_MaskPos;\n" \
    "uniform sampler2D _MainTex; uniform sampler2D _SoftMask; uniform sampler2D _CameraOpaqueTexture;\n"     \
    "uniform vec4 _Color; uniform vec4 _Ambient; uniform vec4 _LightColor; uniform vec3 _LightDir;\n"        \
    "uniform float _HasLight; uniform float _Blend; uniform vec4 _GreyColor;\n"                              \
    "uniform float _UseClip; uniform vec4 _ClipRect; uniform vec2 _ClipSoftness;\n"                          \
    "uniform float _UseSoftMask; uniform vec4 _SoftMaskRect;\n"                                              \
    "out vec4 fragColor;\n"                                                                                  \
    "vec3 Lighting(vec3 n) {\n"                                                                              \
    "    float ndl = _HasLight > 0.5 ? max(dot(normalize(n), -normalize(_LightDir)), 0.0) : 0.0;\n"          \
    "    return _Ambient.rgb + _LightColor.rgb * ndl;\n"                                                     \
    "}\n"

// Samples no texture. v_Color already holds the vertex colour times u_Tint, so _Color is the third
// factor.
const char* kUnlitColor = FRAGMENT_HEADER R"(
void main() { fragColor = _Color * v_Color; }
)";

const char* kUnlitTexture = FRAGMENT_HEADER R"(
void main() { fragColor = texture(_MainTex, v_UV) * _Color * v_Color; }
)";

// Light scales only the colour; alpha passes through, so shading does not change how the surface
// blends.
const char* kLit = FRAGMENT_HEADER R"(
void main() {
    vec4 base = texture(_MainTex, v_UV) * _Color * v_Color;
    fragColor = vec4(base.rgb * Lighting(v_Normal), base.a);
}
)";

// _ClipRect holds minimum and maximum corners, but _SoftMaskRect holds a corner and a size. Edge
// fades inward from the border: from 0 to 100 with softness 10, positions 5 and 95 give 0.5 and
// position 50 gives 1; softness 0 takes the hard branch, which avoids dividing by zero. The mask
// lookup is clamped, so without the inside factor its border texels would smear over everything
// beyond the rectangle.
const char* kUI = FRAGMENT_HEADER R"(
float Edge(float p, float lo, float hi, float soft) {
    if (soft <= 0.0) return step(lo, p) * step(p, hi);
    return clamp((p - lo) / soft, 0.0, 1.0) * clamp((hi - p) / soft, 0.0, 1.0);
}
void main() {
    vec4 c = texture(_MainTex, v_UV) * v_Color * _Color;
    if (_UseClip > 0.5) {
        c.a *= Edge(v_Local.x, _ClipRect.x, _ClipRect.z, _ClipSoftness.x) *
               Edge(v_Local.y, _ClipRect.y, _ClipRect.w, _ClipSoftness.y);
    }
    if (_UseSoftMask > 0.5) {
        vec2 uv = (v_MaskPos - _SoftMaskRect.xy) / max(_SoftMaskRect.zw, vec2(1e-5));
        float inside = step(0.0, uv.x) * step(uv.x, 1.0) * step(0.0, uv.y) * step(uv.y, 1.0);
        c.a *= texture(_SoftMask, clamp(uv, 0.0, 1.0)).a * inside;
    }
    if (c.a < 0.002) discard;
    fragColor = c;
}
)";

// The discard drops fragments below about half an 8-bit alpha step, so the empty parts of a sprite
// write neither colour nor depth.
const char* kParticles = FRAGMENT_HEADER R"(
void main() {
    vec4 c = texture(_MainTex, v_UV) * v_Color * _Color;
    if (c.a < 0.002) discard;
    fragColor = c;
}
)";

// _Blend 0 shows tinted grey and 1 the full colour. Pure red has grey 0.299, so at 0.5 with no
// tint it becomes about (0.65, 0.15, 0.15) before lighting. A _GreyColor with alpha 0 counts as
// unset and tints with white.
const char* kGreyBlend = FRAGMENT_HEADER R"(
void main() {
    vec4 base = texture(_MainTex, v_UV) * _Color * v_Color;
    float grey = dot(base.rgb, vec3(0.299, 0.587, 0.114));
    vec3 tint = _GreyColor.a > 0.0 ? _GreyColor.rgb : vec3(1.0);
    vec3 rgb = mix(vec3(grey) * tint, base.rgb, clamp(_Blend, 0.0, 1.0));
    fragColor = vec4(rgb * Lighting(v_Normal), base.a);
}
)";

// Island scenery. With _InstanceEnable 1 it is grey where it is not yet built: above the world
// height _InstanceValue (a building step being paid), or with _Center 1 beyond the distance
// _normalizedDistance from the object's own centre on the ground plane, over a soft edge of
// _InstanceValue (the unlock sweep of a base). _EmissionColor adds light of its own (night
// windows), beyond 1 under HDR.
const char* kIsland = FRAGMENT_HEADER R"(
in vec3 v_World;
in vec3 v_Object;
uniform float _InstanceEnable;
uniform float _InstanceValue;
uniform float _Center;
uniform float _normalizedDistance;
uniform vec4 _EmissionColor;
void main() {
    vec4 base = texture(_MainTex, v_UV) * _Color * v_Color;
    vec3 lit = base.rgb * Lighting(v_Normal);
    float grey = 0.0;
    if (_InstanceEnable > 0.5) {
        if (_Center > 0.5) {
            grey = smoothstep(_normalizedDistance - _InstanceValue, _normalizedDistance, length(v_Object.xz));
        } else {
            grey = smoothstep(_InstanceValue - 0.03, _InstanceValue + 0.03, v_World.y);
        }
    }
    float luma = dot(lit, vec3(0.299, 0.587, 0.114));
    vec3 stone = vec3(luma) * vec3(0.90, 0.93, 1.0) * 0.8 + 0.1;
    fragColor = vec4(mix(lit + _EmissionColor.rgb, stone, grey), base.a);
}
)";

// The gradient runs up the sprite's texture; the dither adds a little screen-space noise so a slow
// colour change does not show bands.
const char* kSpriteGradient = FRAGMENT_HEADER R"(
uniform vec4 _TopColor; uniform vec4 _BottomColor; uniform float _DitherAmount2;
float Noise(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    vec4 gradient = mix(_BottomColor, _TopColor, clamp(v_UV.y, 0.0, 1.0));
    gradient.rgb += (Noise(gl_FragCoord.xy) - 0.5) * _DitherAmount2;
    vec4 c = texture(_MainTex, v_UV) * v_Color * _Color * gradient;
    if (c.a < 0.002) discard;
    fragColor = c;
}
)";

// Makes one triangle from the vertex index alone, with no vertex attributes. Indices 0, 1 and 2
// give p = (0, 0), (2, 0) and (0, 2), which land at (-1, -1), (3, -1) and (-1, 3) in clip space.
// That covers the whole viewport, and v_UV runs from 0 to 1 across the visible part. The draw must
// ask for three vertices.
const char* kBlitVertex = R"(#version 330 core
out vec2 v_UV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_UV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is written as 1, whatever the source holds.
const char* kCopy = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = vec4(texture(_MainTex, v_UV).rgb, 1.0); }
)";

// Edge-directed blur of the final image: finds the luma gradient and blends along the edge.
const char* kFxaa = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 px = 1.0 / vec2(textureSize(_MainTex, 0));
    vec3 rgbM = texture(_MainTex, v_UV).rgb;
    float lNW = Luma(texture(_MainTex, v_UV + vec2(-1.0, -1.0) * px).rgb);
    float lNE = Luma(texture(_MainTex, v_UV + vec2(1.0, -1.0) * px).rgb);
    float lSW = Luma(texture(_MainTex, v_UV + vec2(-1.0, 1.0) * px).rgb);
    float lSE = Luma(texture(_MainTex, v_UV + vec2(1.0, 1.0) * px).rgb);
    float lM = Luma(rgbM);
    float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
    float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
    if (lMax - lMin < max(0.0312, lMax * 0.125)) { fragColor = vec4(rgbM, 1.0); return; }
    vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
    float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
    float rcp = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * rcp, vec2(-8.0), vec2(8.0)) * px;
    vec3 a = 0.5 * (texture(_MainTex, v_UV + dir * (1.0 / 3.0 - 0.5)).rgb +
                    texture(_MainTex, v_UV + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(_MainTex, v_UV - dir * 0.5).rgb + texture(_MainTex, v_UV + dir * 0.5).rgb);
    float lB = Luma(b);
    fragColor = vec4((lB < lMin || lB > lMax) ? a : b, 1.0);
}
)";

// Bloom: the light above a threshold (with a soft knee), blurred at half size in two directions,
// added back over the picture.
const char* kBloomPrefilter = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _Threshold;
out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, v_UV).rgb;
    float bright = max(c.r, max(c.g, c.b));
    float knee = _Threshold * 0.5;
    float soft = clamp(bright - _Threshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee + 1e-4);
    float contribution = max(soft, bright - _Threshold) / max(bright, 1e-4);
    fragColor = vec4(c * contribution, 1.0);
}
)";

// Blurs along one axis per pass, with _Direction as the step in texels: (1, 0) and then (0, 1)
// cost 9 samples each, where a square kernel would take 81. The centre weight plus twice the other
// four comes to 1, so the blur keeps overall brightness; changed weights must keep that sum.
const char* kBloomBlur = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec2 _Direction;
out vec4 fragColor;
void main() {
    vec2 px = _Direction / vec2(textureSize(_MainTex, 0));
    const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec3 sum = texture(_MainTex, v_UV).rgb * w[0];
    for (int i = 1; i < 5; ++i) {
        sum += texture(_MainTex, v_UV + px * float(i)).rgb * w[i];
        sum += texture(_MainTex, v_UV - px * float(i)).rgb * w[i];
    }
    fragColor = vec4(sum, 1.0);
}
)";

// Both textures are read with the same normalised coordinates, so their sizes may differ. The sum
// is not clamped here.
const char* kBloomComposite = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform sampler2D _BloomTex;
uniform float _Intensity;
out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, v_UV).rgb + texture(_BloomTex, v_UV).rgb * _Intensity;
    fragColor = vec4(c, 1.0);
}
)";

} // namespace

// Each stage needs its own uniforms besides _MainTex: _Threshold for Prefilter, _Direction for
// Blur, _Intensity and _BloomTex for Composite.
GLShaderSource BloomShaderSource(BloomStage stage) {
    switch (stage) {
    case BloomStage::Prefilter:
        return {kBlitVertex, kBloomPrefilter};
    case BloomStage::Blur:
        return {kBlitVertex, kBloomBlur};
    case BloomStage::Composite:
        return {kBlitVertex, kBloomComposite};
    }
    // Reached only by a value outside the enum; the picture is then copied unchanged.
    return {kBlitVertex, kCopy};
}

// Both pointers refer to string literals, which live as long as the program, so the caller must
// not free them.
GLShaderSource BuiltinShaderSource(BuiltinShader which) {
    switch (which) {
    case BuiltinShader::UnlitColor:
        return {kVertex, kUnlitColor};
    case BuiltinShader::UnlitTexture:
        return {kVertex, kUnlitTexture};
    case BuiltinShader::Lit:
        return {kVertex, kLit};
    case BuiltinShader::UI:
        return {kVertex, kUI};
    case BuiltinShader::Particles:
        return {kVertex, kParticles};
    case BuiltinShader::GreyBlend:
        return {kVertex, kGreyBlend};
    case BuiltinShader::Island:
        return {kVertex, kIsland};
    case BuiltinShader::SpriteGradient:
        return {kVertex, kSpriteGradient};
    }
    return {kVertex, kUnlitColor};
}

// Both variants read only _MainTex, so a caller can switch between them without setting other
// uniforms.
GLShaderSource BlitShaderSource(bool fxaa) {
    return {kBlitVertex, fxaa ? kFxaa : kCopy};
}

} // namespace engine

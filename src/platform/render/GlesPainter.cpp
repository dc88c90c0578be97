/*
 * Draws solid, textured and effect quads through OpenGL ES 3, gathering quads of equal state so
 * that each run costs one draw call. drawQuad appends vertices to the batch, and flush uploads and
 * draws them for the target that is bound at that moment; so calls that change the target, its
 * clips or its masks flush first. Clips and masks belong to the target in force, either the
 * frame's or a render target's own, and bindTarget turns them back into GL state. Blending takes
 * colours as premultiplied, and readPixels hands them back straight.
 */
#include "platform/render/GlesPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Error.h"

namespace platform::render {

namespace {

// The levels of a full mipmap chain, down to one pixel.
int mipLevelsOf(int width, int height) {
    // Halving rounds down, as GL sizes its levels: 300x200 runs through 300, 150, 75, 37, 18, 9,
    // 4, 2 and 1, which makes 9 levels.
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

// A smoothed texture with mipmaps blends between its two nearest levels; an unsmoothed
// one takes the nearest texel of the nearest level, as a pixel-art picture wants.
GLint minFilter(bool smoothing, bool mipmapped) {
    // A texture uploaded with level 0 alone is incomplete under a mipmap filter and would sample
    // as black, so it gets one of the plain filters.
    if (!mipmapped) return smoothing ? GL_LINEAR : GL_NEAREST;
    return smoothing ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
}

// All programs of the painter share this vertex shader. Its fixed attribute locations 0 to 2 let
// one vertex array serve them all.
const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
// Target pixels to clip space: xy scale, zw offset (the default target is flipped).
uniform vec4 uTransform;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
    vTexCoord = aTexCoord;
    vColor = aColor;
    gl_Position = vec4(aPosition * uTransform.xy + uTransform.zw, 0.0, 1.0);
}
)";

// highp: texture coordinates of a 4096-texel texture need more than mediump's 11 bits.
const char* TEXTURED_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D uTexture;
// Above -1 only while a mask is drawn: texels this transparent leave the stencil alone.
uniform float uAlphaTest;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vTexCoord) * vColor;
    if (fragColor.a <= uAlphaTest) discard;
}
)";

// Symmetric taps: uTaps[0] is the centre, each further one is sampled on both sides.
const char* BLUR_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec2 uStep;
uniform vec2 uTaps[32];
uniform int uTapCount;
out vec4 fragColor;
void main() {
    vec4 sum = texture(uTexture, vTexCoord) * uTaps[0].y;
    for (int i = 1; i < uTapCount; ++i) {
        vec2 offset = uStep * uTaps[i].x;
        sum += (texture(uTexture, vTexCoord + offset) + texture(uTexture, vTexCoord - offset)) * uTaps[i].y;
    }
    fragColor = sum * vColor;
}
)";

// The matrix works on straight colour, so texels are divided by their alpha first and multiplied
// by the new alpha afterwards: half-transparent red (0.5, 0, 0, 0.5) reaches the matrix as (1, 0,
// 0, 0.5). The clamp comes before the multiplication, so that no channel ends up greater than its
// alpha.
const char* COLOR_MATRIX_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D uTexture;
uniform mat4 uMatrix;
uniform vec4 uOffset;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vTexCoord);
    vec3 straight = texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0);
    vec4 c = clamp(uMatrix * vec4(straight, texel.a) + uOffset, 0.0, 1.0);
    fragColor = vec4(c.rgb * c.a, c.a) * vColor;
}
)";

// uMode: bit 0 inner, bit 1 knockout, bit 2 the object hidden (the glow alone).
const char* GLOW_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D uTexture;
uniform sampler2D uSource;
uniform vec4 uColor;
uniform float uStrength;
uniform vec2 uOffset;
uniform int uMode;
out vec4 fragColor;
void main() {
    float blurred = texture(uTexture, vTexCoord - uOffset).a;
    vec4 source = texture(uSource, vTexCoord);
    bool inner = (uMode & 1) != 0;
    bool knockout = (uMode & 2) != 0;
    bool hideObject = (uMode & 4) != 0;
    vec4 result;
    if (inner) {
        vec4 glow = uColor * (clamp((1.0 - blurred) * uStrength, 0.0, 1.0) * source.a);
        result = knockout || hideObject ? glow : glow + source * (1.0 - glow.a);
    } else {
        vec4 glow = uColor * clamp(blurred * uStrength, 0.0, 1.0);
        if (knockout) result = glow * (1.0 - source.a);
        else if (hideObject) result = glow;
        else result = source + glow * (1.0 - source.a);
    }
    fragColor = result * vColor.a;
}
)";

// For quads without a texture. The vertex colour is written as it comes, so it must already be
// premultiplied.
const char* SOLID_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// The two arguments of glBlendFunc, which apply to colour and alpha alike.
struct BlendFactors {
    GLenum source;
    GLenum destination;
};

// Factors for premultiplied source and destination.
BlendFactors blendFactors(BlendMode mode) {
    // In the sums below S is the drawn pixel, D the target and Sa the drawn alpha. Normal, for
    // example, puts half-transparent white (0.5 in each channel) over opaque black as 0.5 + 0 *
    // 0.5 = 0.5, with alpha 0.5 + 1 * 0.5 = 1.
    switch (mode) {
        case BlendMode::Normal:
            return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
        case BlendMode::None:
            return {GL_ONE, GL_ZERO};
        case BlendMode::Add:
            return {GL_ONE, GL_ONE};
        case BlendMode::Multiply:
            // S * D + D * (1 - Sa): an opaque source multiplies the target, and a fully
            // transparent one, being 0 in each channel, leaves it as it was.
            return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
        case BlendMode::Screen:
            // S + D * (1 - S): 0.5 on 0.5 gives 0.75, and the result never passes 1.
            return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
        case BlendMode::Erase:
            // D * (1 - Sa): only the alpha of the drawn pixels matters, their colour does not.
            return {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
        // The target stays over the new pixels: they show only where it is transparent.
        case BlendMode::Below:
            return {GL_ONE_MINUS_DST_ALPHA, GL_ONE};
        // Keeps the target only where the drawn pixels are opaque.
        case BlendMode::Mask:
            return {GL_ZERO, GL_SRC_ALPHA};
    }
    // A value without a case above is drawn as Normal.
    return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
}

// Gaussian taps as (offset, weight) pairs, the centre first; neighbouring texels share
// one linearly filtered sample.
std::vector<float> blurTaps(float sigma, int maxTaps) {
    std::vector<float> taps;
    // The negated test also catches a sigma that is not a number. The single pair, offset 0 and
    // weight 1, copies the picture unchanged.
    if (!(sigma > 0.01f)) return {0.0f, 1.0f};
    // Three sigma on each side hold nearly the whole curve. Apart from the centre each tap covers
    // two texels, so the cap keeps the result within maxTaps: 32 taps reach 2 * 31 = 62 texels. A
    // sigma of 2 has radius 6 and needs 4 taps.
    const int radius = std::min(static_cast<int>(std::ceil(sigma * 3)), 2 * (maxTaps - 1));
    // The extra entry at radius + 1 stays 0. With an odd radius the last texel is paired with it,
    // where the loop below would otherwise read past the end.
    std::vector<float> weights(static_cast<size_t>(radius) + 2, 0.0f);
    float total = 0;
    for (int i = 0; i <= radius; ++i) {
        weights[static_cast<size_t>(i)] = std::exp(-static_cast<float>(i * i) / (2 * sigma * sigma));
        // Each texel except the centre is sampled on both sides and so counts twice. Dividing by
        // this total makes the weights add up to 1, which keeps the picture's brightness.
        total += i == 0 ? weights[0] : 2 * weights[static_cast<size_t>(i)];
    }
    taps.push_back(0);
    taps.push_back(weights[0] / total);
    for (int i = 1; i <= radius; i += 2) {
        const float a = weights[static_cast<size_t>(i)];
        const float b = weights[static_cast<size_t>(i) + 1];
        // Sampling at the weighted mean of the two offsets makes the linear filter mix the texels
        // in the ratio a to b: weights 0.6 and 0.2 at offsets 1 and 2 give (0.6 + 0.4) / 0.8 =
        // 1.25. This holds only while the blurred texture is drawn with smoothing.
        taps.push_back((static_cast<float>(i) * a + static_cast<float>(i + 1) * b) / (a + b));
        taps.push_back((a + b) / total);
    }
    return taps;
}

// A colour fraction as a byte, rounded half away from zero as lround does: a float of
// 0..255 plus one half is exact in double, so truncating it rounds. Not a number is 0.
uint8_t toByte(float value) {
    // Clamped without a branch: not a number and anything below 0 to 0, anything above 1 to 1.
    const float clamped = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): exact for these values, as said above
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(clamped * 255.0f) + 0.5));
}

// A premultiplied colour as the four bytes of a vertex.
std::array<uint8_t, 4> toBytes(const QuadVertex& v) {
    return {toByte(v.r), toByte(v.g), toByte(v.b), toByte(v.a)};
}

// Out of line: the comparison of whole effects is long, and only quads with an effect need it.
[[gnu::noinline]] bool sameEffect(const ShaderEffect& a, const ShaderEffect& b) {
    return a == b;
}

// "OpenGL ES 3.2 Mesa ..." -> 3; 0 for a desktop GL context or an unreadable string.
int esMajorVersion(const char* version) {
    // The character after a matching prefix is at worst the terminating zero, which is no digit
    // and so gives 0. Only one digit is read.
    const char* prefix = "OpenGL ES ";
    if (std::strncmp(version, prefix, std::strlen(prefix)) != 0) return 0;
    const char digit = version[std::strlen(prefix)];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace

// The filter programs with their uniform locations, which are looked up once because they stay
// fixed after a program is linked.
struct GlesPainter::EffectPrograms {
    EffectPrograms()
        : blur("blur pass", VERTEX_SHADER, BLUR_FRAGMENT_SHADER),
          colorMatrix("colour matrix pass", VERTEX_SHADER, COLOR_MATRIX_FRAGMENT_SHADER),
          glow("glow pass", VERTEX_SHADER, GLOW_FRAGMENT_SHADER),
          blurTransform(blur.uniformLocation("uTransform")),
          blurStep(blur.uniformLocation("uStep")),
          blurTaps(blur.uniformLocation("uTaps")),
          blurTapCount(blur.uniformLocation("uTapCount")),
          matrixTransform(colorMatrix.uniformLocation("uTransform")),
          matrix(colorMatrix.uniformLocation("uMatrix")),
          matrixOffset(colorMatrix.uniformLocation("uOffset")),
          glowTransform(glow.uniformLocation("uTransform")),
          glowColor(glow.uniformLocation("uColor")),
          glowStrength(glow.uniformLocation("uStrength")),
          glowOffset(glow.uniformLocation("uOffset")),
          glowMode(glow.uniformLocation("uMode")) {
        // glUniform acts on the program in use, so each program is made current before its
        // samplers are set. The values stay with the program: unit 0 is the drawn texture, unit 1
        // the glow's unblurred source.
        glUseProgram(blur.id());
        glUniform1i(blur.uniformLocation("uTexture"), 0);
        glUseProgram(colorMatrix.id());
        glUniform1i(colorMatrix.uniformLocation("uTexture"), 0);
        glUseProgram(glow.id());
        glUniform1i(glow.uniformLocation("uTexture"), 0);
        glUniform1i(glow.uniformLocation("uSource"), 1);
    }

    // The programs must stay declared before the locations: members are initialised in the order
    // of declaration, and each location is asked of a finished program.
    ShaderProgram blur;
    ShaderProgram colorMatrix;
    ShaderProgram glow;
    int blurTransform, blurStep, blurTaps, blurTapCount;
    int matrixTransform, matrix, matrixOffset;
    int glowTransform, glowColor, glowStrength, glowOffset, glowMode;
};

// Needs an OpenGL ES 3 context current on the calling thread and throws core::Error without one.
// The buffers, attribute layout and fixed GL state made here are what flush relies on later
// without setting them again.
GlesPainter::GlesPainter(unsigned defaultFramebuffer) : _defaultFramebuffer(defaultFramebuffer) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr) {
        throw core::Error("the painter needs a current OpenGL ES context, and this thread has none");
    }
    if (esMajorVersion(version) < 3) {
        throw core::Error(std::string("the painter needs OpenGL ES 3.0 or later; the current context is ") +
                          version);
    }
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);

    _textured = std::make_unique<ShaderProgram>("textured quads", VERTEX_SHADER, TEXTURED_FRAGMENT_SHADER);
    _solid = std::make_unique<ShaderProgram>("solid quads", VERTEX_SHADER, SOLID_FRAGMENT_SHADER);
    _texturedTransform = _textured->uniformLocation("uTransform");
    _solidTransform = _solid->uniformLocation("uTransform");
    _texturedAlphaTest = _textured->uniformLocation("uAlphaTest");
    glUseProgram(_textured->id());
    glUniform1i(_textured->uniformLocation("uTexture"), 0);
    // Alpha is not below 0, so a threshold of -1 discards nothing. drawMaskStencil raises it for
    // the time of a mask.
    glUniform1f(_texturedAlphaTest, -1.0f);
    _effects = std::make_unique<EffectPrograms>();

    // Every batch is a run of quads whose corners come in the order TL, TR, BL, BR.
    std::vector<uint16_t> indices;
    // 16-bit indices reach vertex 65535, so MAX_QUADS can be at most 16384, at four vertices a
    // quad.
    indices.reserve(MAX_QUADS * 6);
    for (int q = 0; q < MAX_QUADS; ++q) {
        const auto base = static_cast<uint16_t>(q * 4);
        // Two triangles that share the edge from TR to BL: quad 1 starts at vertex 4 and becomes
        // 4, 5, 6 and 5, 7, 6.
        for (int corner : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<uint16_t>(base + corner));
    }
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_indexBuffer);
    // The vertex array remembers this binding, so it has to be made while the array is bound. In
    // flush, binding the array brings the indices back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    // One vertex buffer for the painter's life, as large as a batch can be: each batch
    // is written into it, with no new storage made per frame or per batch.
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(MAX_QUADS * 4 * sizeof(Vertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the binding
    // above has to come first. A change to Vertex or to the shader's locations must be matched
    // here.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes to fractions: 255 reaches the shader as 1.0 and 128 as about 0.502.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));

    // Quads are painted in the order of the calls, so depth plays no part. A mirrored quad winds
    // the other way round, and culling would make it vanish.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Full size from the start: drawQuad writes through a raw pointer and relies on this room.
    _vertices.resize(MAX_QUADS * 4);
}

GlesPainter::~GlesPainter() {
    // Textures that outlive the painter no longer call back; their names go with the context.
    _alive.end();
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

// Refuses impossible sizes before any GL object is made, with the sizes in the message.
void GlesPainter::checkSize(int width, int height, const char* operation) const {
    if (width <= 0 || height <= 0 || width > _maxTextureSize || height > _maxTextureSize) {
        throw core::Error(std::string(operation) + ": a texture of " + std::to_string(width) + "x" +
                          std::to_string(height) + " is not possible; sides must be 1 to " +
                          std::to_string(_maxTextureSize) + " pixels");
    }
}

// GL names mean something only in the context that made them: the same number in another painter
// may be a different texture. A texture of another class fails the cast and is refused too. The
// const is cast away because drawing may change the filters and the flag kept with the texture.
GlesTexture& GlesPainter::ownTexture(const GpuTexture& texture, const char* operation) const {
    auto* own = dynamic_cast<GlesTexture*>(const_cast<GpuTexture*>(&texture));
    if (own == nullptr || !own->belongsTo(*this)) {
        throw core::Error(std::string(operation) + ": the texture was not made by this painter");
    }
    return *own;
}

// Pixels, when given, are width * height * 4 bytes of RGBA without padding between rows. The
// waiting batch need not be flushed, since flush binds its own texture before it draws.
std::shared_ptr<GpuTexture> GlesPainter::createTexture(int width, int height, const uint8_t* pixels,
                                                       bool mipmaps) {
    checkSize(width, height, "createTexture");
    // Without pixels the texture starts transparent rather than with whatever memory held.
    std::vector<uint8_t> transparent;
    if (pixels == nullptr) {
        transparent.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        pixels = transparent.data();
    }
    // Empties the errors left by earlier calls, so that the check below reports only this upload.
    // GL can hold more than one error flag and returns one per call.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // These are the smoothed filters. bindSmoothing changes filters only when the texture's flag
    // differs from the wish, so the flag a new GlesTexture starts with has to agree with them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter(true, mipmaps));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering and blur taps near a border from picking up texels of the
    // opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const int levels = mipmaps ? mipLevelsOf(width, height) : 1;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        // No GlesTexture owns the name yet, so it has to be deleted here before the throw.
        glDeleteTextures(1, &texture);
        throw core::Error("createTexture: the driver refused a texture of " + std::to_string(width) + "x" +
                          std::to_string(height) +
                          (error == GL_OUT_OF_MEMORY ? " (out of video memory)"
                                                     : " (GL error " + std::to_string(error) + ")"));
    }
    // The two zeros stand for no framebuffer and no stencil buffer, which releaseTexture then
    // skips.
    return std::make_shared<GlesTexture>(*this, _alive.watch(), width, height, texture, 0, 0, levels);
}

// All arguments are checked before the first GL call, so a refused update leaves both the texture
// and the waiting batch as they were. The pixels are RGBA rows of exactly the rectangle's width.
void GlesPainter::updateTexture(GpuTexture& texture, int x, int y, int width, int height,
                                const uint8_t* pixels) {
    GlesTexture& own = ownTexture(texture, "updateTexture");
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > own.width() || y + height > own.height()) {
        throw core::Error("updateTexture: the rectangle (" + std::to_string(x) + ", " + std::to_string(y) +
                          ", " + std::to_string(width) + "x" + std::to_string(height) +
                          ") is not inside the " + std::to_string(own.width()) + "x" +
                          std::to_string(own.height()) + " texture");
    }
    if (pixels == nullptr) throw core::Error("updateTexture: no pixels given");
    // A pending draw of this texture must show its old pixels.
    if (_batch.texture == &own) flush();
    glBindTexture(GL_TEXTURE_2D, own.textureId());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The smaller levels follow the new pixels.
    if (own.mipmapped()) glGenerateMipmap(GL_TEXTURE_2D);
}

// Makes a texture with a framebuffer and a stencil of its own, so that masks work inside it as
// well, and returns it cleared to transparent. The waiting batch is not flushed; since another
// framebuffer gets bound on the way, bindTarget must run before the function returns or throws.
std::shared_ptr<GpuTexture> GlesPainter::createRenderTarget(int width, int height) {
    checkSize(width, height, "createRenderTarget");
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);

    // Depth comes with the stencil because DEPTH24_STENCIL8 is the one packed format
    // every ES 3 driver can attach.
    GLuint stencil = 0;
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &texture);
        bindTarget();
        throw core::Error("createRenderTarget: the " + std::to_string(width) + "x" + std::to_string(height) +
                          " framebuffer is incomplete (status " + std::to_string(status) + ")");
    }
    // glClear obeys the scissor. With the current target's clip still on, part of the new storage
    // would keep undefined contents.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Back to where the pending batch will be drawn.
    bindTarget();
    return std::make_shared<GlesTexture>(*this, _alive.watch(), width, height, texture, framebuffer, stencil);
}

// Draws whatever still needs the texture, as picture, as glow source or as target, before its GL
// names are deleted.
void GlesPainter::releaseTexture(GlesTexture& texture) {
    if (_batch.texture == &texture || (_batch.hasEffect && _batch.effect.source == &texture)) {
        flush();
        // flush leaves the batch's state in place, so the pointer has to be wiped as well. A later
        // texture could be allocated at the same address, and continuesBatch would then take it
        // for this one.
        _batch = {};
    }
    if (_target == &texture) {
        // The waiting quads still belong to this target and are drawn while its framebuffer
        // exists. Drawing then goes on in the default target.
        flush();
        _target = nullptr;
        bindTarget();
    }
    const GLuint framebuffer = texture.framebufferId();
    const GLuint stencil = texture.stencilBufferId();
    const GLuint name = texture.textureId();
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    if (stencil != 0) glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &name);
}

// As each target has its own stack, clips pushed for the frame do not cut into a render target,
// and they are in force again once drawing returns to the frame.
ClipStack& GlesPainter::clips() {
    return _target ? _target->clips() : _frameClips;
}
std::vector<std::function<void()>>& GlesPainter::masks() {
    return _target ? _target->masks() : _frameMasks;
}
int GlesPainter::targetWidth() const {
    return _target ? _target->width() : _frameWidth;
}
int GlesPainter::targetHeight() const {
    return _target ? _target->height() : _frameHeight;
}

// Viewport, scissor and stencil test are state of the context, not of a framebuffer, so they are
// set anew from the target's size and stacks. Where _target itself changes, the callers flush
// first, as waiting quads are meant for the old target.
void GlesPainter::bindTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, _target ? _target->framebufferId() : _defaultFramebuffer);
    glViewport(0, 0, targetWidth(), targetHeight());
    applyScissor();
    applyStencil();
}

// Draws pass where the stencil holds the depth of the masks pushed on this target.
void GlesPainter::applyStencil() {
    // The stencil counts the masks that cover a pixel. With two masks pushed, only pixels holding
    // 2 pass, which are those inside both. The KEEP operations make ordinary draws leave the
    // counts alone.
    const auto depth = static_cast<GLint>(masks().size());
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, depth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Draws the mask along the normal quad path with colour writes off, so that only the stencil
// changes. masks() must still have its size from before the change: pushMask adds its entry after
// this call and popMask removes its own after it. The stencil is left in counting mode, so both
// call applyStencil next.
void GlesPainter::drawMaskStencil(const std::function<void()>& drawMask, bool adding) {
    // Quads already waiting must be drawn under the old stencil rules and with colour.
    flush();
    // Adding raises the stencil by one where the mask covers what shows now; taking
    // away lowers the mask's own area (one above the depth below) back again.
    const auto depth = static_cast<GLint>(masks().size());
    glEnable(GL_STENCIL_TEST);
    // Pushing a second mask: depth is 1, pixels at 1 under the mask rise to 2, and those at 0 stay
    // outside. Popping it: depth is 2, and pixels at 2 fall back to 1. Where quads of the mask
    // overlap, the first one moves the pixel off depth, so it is counted only once.
    glStencilFunc(GL_EQUAL, depth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, adding ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glUseProgram(_textured->id());
    // Half of one byte step: a texel with alpha 0 is discarded, and one with 1/255 already belongs
    // to the mask.
    glUniform1f(_texturedAlphaTest, 0.5f / 255.0f);
    _drawingMask = true;
    try {
        drawMask();
        // The last quads of the mask may still be waiting and have to reach the stencil before the
        // state below is put back.
        flush();
    } catch (...) {
        _drawingMask = false;
        glUniform1f(_texturedAlphaTest, -1.0f);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        throw;
    }
    _drawingMask = false;
    // The mask may have been drawn with other programs, and glUniform1f acts on the one in use.
    glUseProgram(_textured->id());
    glUniform1f(_texturedAlphaTest, -1.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// The function is kept because popMask draws the mask a second time to take it away. It must
// therefore stay callable until then and cover the same pixels, under the same clip as well, or
// some pixels keep a wrong count.
void GlesPainter::pushMask(std::function<void()> drawMask) {
    if (_drawingMask) throw core::Error("pushMask: a mask cannot itself be masked while it is drawn");
    drawMaskStencil(drawMask, true);
    masks().push_back(std::move(drawMask));
    applyStencil();
}

void GlesPainter::popMask() {
    if (_drawingMask) throw core::Error("popMask: not while a mask is drawn");
    if (masks().empty()) throw core::Error("popMask without a matching pushMask");
    // The function runs from inside the vector. A push or pop during the call could move or
    // destroy it, which the _drawingMask checks rule out.
    drawMaskStencil(masks().back(), false);
    masks().pop_back();
    applyStencil();
}

void GlesPainter::applyScissor() {
    ClipStack& stack = clips();
    // No clip means the whole target, unlike an empty box on the stack, which lets no pixel
    // through.
    if (stack.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelBox& box = stack.current();
    // GL counts rows from the bottom. The default target is shown upright, so its
    // rows are flipped; a render target keeps row 0 at the top, as textures do.
    const int glY = _target ? box.y : targetHeight() - (box.y + box.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, glY, box.width, box.height);
}

// glClear is cut by the scissor, so the scissor is switched off to reach the whole target and put
// back afterwards. The target's clips survive a clear, its masks do not. The callers flush
// beforehand; otherwise waiting quads would land on top of the cleared picture.
void GlesPainter::clearTarget(float r, float g, float b, float a) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(r, g, b, a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The stencil is empty again, so no mask is in force.
    masks().clear();
    applyScissor();
    applyStencil();
}

// Quads left over are drawn to the target they were meant for before it changes. The frame's clips
// and masks start empty, while those of render targets are not touched.
void GlesPainter::beginFrame(int width, int height, uint32_t clearRgb) {
    flush();
    _drawCalls = 0;
    _target = nullptr;
    _frameWidth = width;
    _frameHeight = height;
    _clearRgb = clearRgb;
    _frameClips.clear();
    _frameMasks.clear();
    bindTarget();
    // The colour is packed as 0xRRGGBB: 0xff8000 gives 1, 128 / 255 (about 0.502) and 0. Alpha is
    // 1, so the frame starts opaque.
    clearTarget(static_cast<float>((clearRgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((clearRgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(clearRgb & 0xff) / 255.0f, 1.0f);
}

// Without this the last batch would stay waiting until a later call flushes it. The buffers are
// not swapped here.
void GlesPainter::endFrame() {
    flush();
}

// Compares with the state of the latest batch even when it has just been flushed, so a run can go
// on without its textures being checked again.
bool GlesPainter::continuesBatch(const QuadDraw& quad) const {
    if (quad.texture != _batch.texture || quad.blend != _batch.blend) return false;
    // Smoothing means nothing without a texture, so it does not break up a run of solid quads.
    if (quad.texture != nullptr && quad.smoothing != _batch.smoothing) return false;
    if (quad.effect == nullptr) return !_batch.hasEffect;
    return _batch.hasEffect && sameEffect(*quad.effect, _batch.effect);
}

// Each check that can throw comes before the flush and before the batch is changed, so a refused
// quad leaves the waiting ones intact. The corners must come in the order the index buffer
// expects.
void GlesPainter::drawQuad(const QuadDraw& quad) {
    // Most quads continue the batch: only a change of state is checked and copied.
    if (!continuesBatch(quad)) {
        const GlesTexture* texture = quad.texture ? &ownTexture(*quad.texture, "drawQuad") : nullptr;
        if (quad.effect != nullptr) {
            if (texture == nullptr) throw core::Error("drawQuad: a shader effect needs a texture");
            if (quad.effect->kind == ShaderEffect::Kind::Glow) {
                if (quad.effect->source == nullptr)
                    throw core::Error("drawQuad: a glow pass needs its source");
                ownTexture(*quad.effect->source, "drawQuad");
            }
        }
        flush();
        _batch.texture = texture;
        _batch.smoothing = texture != nullptr && quad.smoothing;
        _batch.blend = quad.blend;
        _batch.hasEffect = quad.effect != nullptr;
        // A copy: the caller's may change before the flush.
        if (quad.effect != nullptr) _batch.effect = *quad.effect;
    } else if (_vertexCount >= MAX_QUADS * 4) {
        // Same state but no room left: flush empties the vertices and keeps the batch's state, so
        // the run goes on in another draw call.
        flush();
    }
    // Corners mostly share one colour: it is turned into bytes once, and each corner of
    // the same colour takes those bytes.
    const QuadVertex& first = quad.vertices[0];
    const std::array<uint8_t, 4> rgba = toBytes(first);
    Vertex* out = _vertices.data() + _vertexCount;
    *out++ = {first.x, first.y, first.u, first.v, rgba[0], rgba[1], rgba[2], rgba[3]};
    for (size_t i = 1; i < 4; ++i) {
        const QuadVertex& v = quad.vertices[i];
        const std::array<uint8_t, 4> bytes =
            v.r == first.r && v.g == first.g && v.b == first.b && v.a == first.a ? rgba : toBytes(v);
        *out++ = {v.x, v.y, v.u, v.v, bytes[0], bytes[1], bytes[2], bytes[3]};
    }
    _vertexCount += 4;
}

// Returns at once when nothing waits, so callers may flush freely without costing a draw call.
void GlesPainter::flush() {
    if (_vertexCount == 0) return;
    const int width = targetWidth();
    const int height = targetHeight();
    // A target without size would make the scales below divide by zero. Its quads are dropped, as
    // the count is reset either way.
    if (width > 0 && height > 0) {
        const float sx = 2.0f / static_cast<float>(width);
        const float sy = 2.0f / static_cast<float>(height);
        // Pixels are mapped to the range -1 to 1. At a width of 800, sx is 0.0025 and x 400 lands
        // on 1 - 1 = 0, the middle. Row 0 goes to 1, the top, on the default target, and to -1,
        // the texture's first row, on a render target.
        const bool flipped = _target == nullptr;
        const float ty = flipped ? -sy : sy;
        const float oy = flipped ? 1.0f : -1.0f;
        if (_batch.hasEffect) {
            useEffect(_batch.effect, sx, ty, -1.0f, oy);
        } else if (_batch.texture != nullptr) {
            glUseProgram(_textured->id());
            glUniform4f(_texturedTransform, sx, ty, -1.0f, oy);
        } else {
            glUseProgram(_solid->id());
            glUniform4f(_solidTransform, sx, ty, -1.0f, oy);
        }
        if (_batch.texture != nullptr) {
            // This has to come after useEffect, which leaves unit 1 active for a glow. Unit 0 is
            // then also the one that later texture uploads bind to.
            glActiveTexture(GL_TEXTURE0);
            bindSmoothing(*const_cast<GlesTexture*>(_batch.texture), _batch.smoothing);
        }
        const BlendFactors factors = blendFactors(_batch.blend);
        glBlendFunc(factors.source, factors.destination);
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        // Overwrites the buffer from its start. GL carries out commands in order, so earlier draws
        // still see their own vertices.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_vertexCount * sizeof(Vertex)),
                        _vertices.data());
        // Six indices for every four vertices: 3 quads are 12 vertices and 18 indices. The null
        // pointer is offset 0 in the index buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_vertexCount / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        ++_drawCalls;
    }
    _vertexCount = 0;
}

// Filters are stored in the GL texture, and the flag beside it spares setting them for each draw.
// Code that changes the filters elsewhere must keep the flag in step. Enlarging has no mipmap
// variant, hence the plain pair there.
void GlesPainter::bindSmoothing(GlesTexture& texture, bool smoothing) {
    glBindTexture(GL_TEXTURE_2D, texture.textureId());
    if (texture.smoothing() != smoothing) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter(smoothing, texture.mipmapped()));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smoothing ? GL_LINEAR : GL_NEAREST);
        texture.setSmoothing(smoothing);
    }
}

// Chooses the program for the batch's effect and sets its uniforms, with the scale and offset that
// flush worked out for the target. The matrix and glow values are passed on unchecked.
void GlesPainter::useEffect(const ShaderEffect& effect, float sx, float sy, float ox, float oy) {
    EffectPrograms& p = *_effects;
    switch (effect.kind) {
        case ShaderEffect::Kind::Blur: {
            glUseProgram(p.blur.id());
            glUniform4f(p.blurTransform, sx, sy, ox, oy);
            // Only the direction counts, not its length: (3, 4) becomes (0.6, 0.8). A zero
            // direction gives a zero step, so all taps fall on the centre.
            const float length = std::hypot(effect.directionX, effect.directionY);
            const float dx = length > 0 ? effect.directionX / length : 0;
            const float dy = length > 0 ? effect.directionY / length : 0;
            // One texel along the direction in texture coordinates, since blurTaps gives its
            // offsets in texels.
            glUniform2f(p.blurStep, dx / static_cast<float>(_batch.texture->width()),
                        dy / static_cast<float>(_batch.texture->height()));
            // MAX_BLUR_TAPS must not exceed the 32 entries of uTaps in the shader.
            const std::vector<float> taps = blurTaps(effect.sigma, MAX_BLUR_TAPS);
            const auto count = static_cast<GLsizei>(taps.size() / 2);
            glUniform2fv(p.blurTaps, count, taps.data());
            glUniform1i(p.blurTapCount, count);
            break;
        }
        case ShaderEffect::Kind::ColorMatrix: {
            glUseProgram(p.colorMatrix.id());
            glUniform4f(p.matrixTransform, sx, sy, ox, oy);
            // The rows' first four columns as a matrix, given row by row (transposed).
            float rows[16];
            float offset[4];
            for (size_t r = 0; r < 4; ++r) {
                // Each row of the effect has five numbers, four factors and then a constant:
                // number 9 is row 1, column 4, and goes to offset[1]. The constants are fractions
                // of the 0 to 1 colour range, as the shader adds them before its clamp.
                for (size_t c = 0; c < 4; ++c) rows[r * 4 + c] = effect.matrix[r * 5 + c];
                offset[r] = effect.matrix[r * 5 + 4];
            }
            glUniformMatrix4fv(p.matrix, 1, GL_TRUE, rows);
            glUniform4fv(p.matrixOffset, 1, offset);
            break;
        }
        case ShaderEffect::Kind::Glow: {
            glUseProgram(p.glow.id());
            glUniform4f(p.glowTransform, sx, sy, ox, oy);
            glUniform4fv(p.glowColor, 1, effect.color.data());
            glUniform1f(p.glowStrength, effect.strength);
            glUniform2f(p.glowOffset, effect.offsetU, effect.offsetV);
            // The bits must match those the glow shader tests: an inner glow with the object
            // hidden is 1 + 4 = 5.
            glUniform1i(p.glowMode,
                        (effect.inner ? 1 : 0) | (effect.knockout ? 2 : 0) | (effect.hideObject ? 4 : 0));
            // drawQuad has already refused a glow without a source, so the pointer is set. It also
            // stays valid while the batch waits, because releaseTexture flushes a batch that names
            // the texture.
            auto& source = ownTexture(*effect.source, "drawQuad");
            glActiveTexture(GL_TEXTURE1);
            bindSmoothing(source, true);
            break;
        }
    }
}

void GlesPainter::pushClipRect(const Rect& rect) {
    // The waiting quads were issued under the old clip and must be drawn before the scissor
    // changes.
    flush();
    clips().push(rect);
    applyScissor();
}

void GlesPainter::popClipRect() {
    flush();
    // Throws when no clip is left on this target, before the scissor is touched.
    clips().pop();
    applyScissor();
}

// A null target returns to the default one. The new target's clips and masks are in force again as
// they were last left, and clear empties only the masks. A texture that cannot be drawn into is
// refused before anything changes.
void GlesPainter::setRenderTarget(GpuTexture* target, bool clear) {
    GlesTexture* next = nullptr;
    if (target != nullptr) {
        next = &ownTexture(*target, "setRenderTarget");
        if (!next->isRenderTarget()) {
            throw core::Error(
                "setRenderTarget: the texture is not a render target (make it with createRenderTarget)");
        }
    }
    flush();
    _target = next;
    bindTarget();
    if (!clear) return;
    if (_target) {
        clearTarget(0, 0, 0, 0);
    } else {
        clearTarget(static_cast<float>((_clearRgb >> 16) & 0xff) / 255.0f,
                    static_cast<float>((_clearRgb >> 8) & 0xff) / 255.0f,
                    static_cast<float>(_clearRgb & 0xff) / 255.0f, 1.0f);
    }
}

// Reads from the target in force and returns RGBA rows from the top down, with straight instead of
// premultiplied colour.
std::vector<uint8_t> GlesPainter::readPixels(int x, int y, int width, int height) {
    const int targetW = targetWidth();
    const int targetH = targetHeight();
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > targetW || y + height > targetH) {
        throw core::Error("readPixels: the rectangle (" + std::to_string(x) + ", " + std::to_string(y) +
                          ", " + std::to_string(width) + "x" + std::to_string(height) +
                          ") is not inside the " + std::to_string(targetW) + "x" + std::to_string(targetH) +
                          " target");
    }
    // Quads still waiting belong in the picture being read.
    flush();
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> gl(rowBytes * static_cast<size_t>(height));
    const bool flipped = _target == nullptr;
    glReadPixels(x, flipped ? targetH - (y + height) : y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 gl.data());

    std::vector<uint8_t> out(gl.size());
    for (int row = 0; row < height; ++row) {
        // GL returns the default target's lowest row first, so the rows are taken in reverse: at
        // height 50, row 0 of the result comes from row 49.
        const uint8_t* from = gl.data() + rowBytes * static_cast<size_t>(flipped ? height - 1 - row : row);
        uint8_t* to = out.data() + rowBytes * static_cast<size_t>(row);
        for (size_t i = 0; i < rowBytes; i += 4) {
            const unsigned alpha = from[i + 3];
            for (size_t c = 0; c < 3; ++c) {
                // Undoes the premultiplication, and adding half of alpha rounds to the nearest
                // value: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A colour greater than its
                // alpha would pass 255 and wrap as a byte, so 200 at alpha 100, which gives 510,
                // is held at 255.
                to[i + c] =
                    alpha == 0
                        ? 0
                        : static_cast<uint8_t>(std::min(255u, (from[i + c] * 255u + alpha / 2) / alpha));
            }
            to[i + 3] = static_cast<uint8_t>(alpha);
        }
    }
    return out;
}

}  // namespace platform::render

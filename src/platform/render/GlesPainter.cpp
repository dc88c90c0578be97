#include "platform/render/GlesPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/Error.h"

namespace platform::render {

namespace {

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
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vTexCoord) * vColor;
}
)";

const char* SOLID_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

struct BlendFactors {
    GLenum source;
    GLenum destination;
};

// Factors for premultiplied source and destination.
BlendFactors blendFactors(BlendMode mode) {
    switch (mode) {
        case BlendMode::Normal:
            return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
        case BlendMode::None:
            return {GL_ONE, GL_ZERO};
        case BlendMode::Add:
            return {GL_ONE, GL_ONE};
        case BlendMode::Multiply:
            return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
        case BlendMode::Screen:
            return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
        case BlendMode::Erase:
            return {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
        // The target stays over the new pixels: they show only where it is transparent.
        case BlendMode::Below:
            return {GL_ONE_MINUS_DST_ALPHA, GL_ONE};
        // Keeps the target only where the drawn pixels are opaque.
        case BlendMode::Mask:
            return {GL_ZERO, GL_SRC_ALPHA};
    }
    return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
}

uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// "OpenGL ES 3.2 Mesa ..." -> 3; 0 for a desktop GL context or an unreadable string.
int esMajorVersion(const char* version) {
    const char* prefix = "OpenGL ES ";
    if (std::strncmp(version, prefix, std::strlen(prefix)) != 0) return 0;
    const char digit = version[std::strlen(prefix)];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace

GlesPainter::GlesPainter(unsigned defaultFramebuffer)
    : _alive(std::make_shared<GlesPainter*>(this)), _defaultFramebuffer(defaultFramebuffer) {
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
    glUseProgram(_textured->id());
    glUniform1i(_textured->uniformLocation("uTexture"), 0);

    // Every batch is a run of quads whose corners come in the order TL, TR, BL, BR.
    std::vector<uint16_t> indices;
    indices.reserve(MAX_QUADS * 6);
    for (int q = 0; q < MAX_QUADS; ++q) {
        const auto base = static_cast<uint16_t>(q * 4);
        for (int corner : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<uint16_t>(base + corner));
    }
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    _vertices.reserve(MAX_QUADS * 4);
}

GlesPainter::~GlesPainter() {
    // Textures that outlive the painter no longer call back; their names go with the context.
    _alive.reset();
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlesPainter::checkSize(int width, int height, const char* operation) const {
    if (width <= 0 || height <= 0 || width > _maxTextureSize || height > _maxTextureSize) {
        throw core::Error(std::string(operation) + ": a texture of " + std::to_string(width) + "x" +
                          std::to_string(height) + " is not possible; sides must be 1 to " +
                          std::to_string(_maxTextureSize) + " pixels");
    }
}

GlesTexture& GlesPainter::ownTexture(const GpuTexture& texture, const char* operation) const {
    auto* own = dynamic_cast<GlesTexture*>(const_cast<GpuTexture*>(&texture));
    if (own == nullptr || !own->belongsTo(*this)) {
        throw core::Error(std::string(operation) + ": the texture was not made by this painter");
    }
    return *own;
}

std::shared_ptr<GpuTexture> GlesPainter::createTexture(int width, int height, const uint8_t* pixels) {
    checkSize(width, height, "createTexture");
    // Without pixels the texture starts transparent rather than with whatever memory held.
    std::vector<uint8_t> transparent;
    if (pixels == nullptr) {
        transparent.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        pixels = transparent.data();
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        glDeleteTextures(1, &texture);
        throw core::Error("createTexture: the driver refused a texture of " + std::to_string(width) + "x" +
                          std::to_string(height) +
                          (error == GL_OUT_OF_MEMORY ? " (out of video memory)"
                                                     : " (GL error " + std::to_string(error) + ")"));
    }
    return std::make_shared<GlesTexture>(*this, _alive, width, height, texture, 0, 0);
}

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
}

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
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Back to where the pending batch will be drawn.
    bindTarget();
    return std::make_shared<GlesTexture>(*this, _alive, width, height, texture, framebuffer, stencil);
}

void GlesPainter::releaseTexture(GlesTexture& texture) {
    if (_batch.texture == &texture) {
        flush();
        _batch = {};
    }
    if (_target == &texture) {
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

ClipStack& GlesPainter::clips() {
    return _target ? _target->clips() : _frameClips;
}
int GlesPainter::targetWidth() const {
    return _target ? _target->width() : _frameWidth;
}
int GlesPainter::targetHeight() const {
    return _target ? _target->height() : _frameHeight;
}

void GlesPainter::bindTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, _target ? _target->framebufferId() : _defaultFramebuffer);
    glViewport(0, 0, targetWidth(), targetHeight());
    applyScissor();
}

void GlesPainter::applyScissor() {
    ClipStack& stack = clips();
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

void GlesPainter::clearTarget(float r, float g, float b, float a) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(r, g, b, a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    applyScissor();
}

void GlesPainter::beginFrame(int width, int height, uint32_t clearRgb) {
    flush();
    _drawCalls = 0;
    _target = nullptr;
    _frameWidth = width;
    _frameHeight = height;
    _clearRgb = clearRgb;
    _frameClips.clear();
    bindTarget();
    clearTarget(static_cast<float>((clearRgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((clearRgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(clearRgb & 0xff) / 255.0f, 1.0f);
}

void GlesPainter::endFrame() {
    flush();
}

void GlesPainter::drawQuad(const QuadDraw& quad) {
    BatchState state;
    if (quad.texture != nullptr) {
        // The common case, a run of one texture, skips the ownership check.
        state.texture =
            quad.texture == _batch.texture ? _batch.texture : &ownTexture(*quad.texture, "drawQuad");
        state.smoothing = quad.smoothing;
    }
    state.blend = quad.blend;
    if (!_vertices.empty() && (!(state == _batch) || _vertices.size() >= MAX_QUADS * 4)) flush();
    _batch = state;
    for (const QuadVertex& v : quad.vertices) {
        _vertices.push_back({v.x, v.y, v.u, v.v, toByte(v.r), toByte(v.g), toByte(v.b), toByte(v.a)});
    }
}

void GlesPainter::flush() {
    if (_vertices.empty()) return;
    const int width = targetWidth();
    const int height = targetHeight();
    if (width > 0 && height > 0) {
        const float sx = 2.0f / static_cast<float>(width);
        const float sy = 2.0f / static_cast<float>(height);
        const bool flipped = _target == nullptr;
        if (_batch.texture != nullptr) {
            auto* texture = const_cast<GlesTexture*>(_batch.texture);
            glUseProgram(_textured->id());
            glUniform4f(_texturedTransform, sx, flipped ? -sy : sy, -1.0f, flipped ? 1.0f : -1.0f);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture->textureId());
            if (texture->smoothing() != _batch.smoothing) {
                const GLint filter = _batch.smoothing ? GL_LINEAR : GL_NEAREST;
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
                texture->setSmoothing(_batch.smoothing);
            }
        } else {
            glUseProgram(_solid->id());
            glUniform4f(_solidTransform, sx, flipped ? -sy : sy, -1.0f, flipped ? 1.0f : -1.0f);
        }
        const BlendFactors factors = blendFactors(_batch.blend);
        glBlendFunc(factors.source, factors.destination);
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                     _vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_vertices.size() / 4 * 6), GL_UNSIGNED_SHORT,
                       nullptr);
        ++_drawCalls;
    }
    _vertices.clear();
}

void GlesPainter::pushClipRect(const Rect& rect) {
    flush();
    clips().push(rect);
    applyScissor();
}

void GlesPainter::popClipRect() {
    flush();
    clips().pop();
    applyScissor();
}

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

std::vector<uint8_t> GlesPainter::readPixels(int x, int y, int width, int height) {
    const int targetW = targetWidth();
    const int targetH = targetHeight();
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > targetW || y + height > targetH) {
        throw core::Error("readPixels: the rectangle (" + std::to_string(x) + ", " + std::to_string(y) +
                          ", " + std::to_string(width) + "x" + std::to_string(height) +
                          ") is not inside the " + std::to_string(targetW) + "x" + std::to_string(targetH) +
                          " target");
    }
    flush();
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> gl(rowBytes * static_cast<size_t>(height));
    const bool flipped = _target == nullptr;
    glReadPixels(x, flipped ? targetH - (y + height) : y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 gl.data());

    std::vector<uint8_t> out(gl.size());
    for (int row = 0; row < height; ++row) {
        const uint8_t* from = gl.data() + rowBytes * static_cast<size_t>(flipped ? height - 1 - row : row);
        uint8_t* to = out.data() + rowBytes * static_cast<size_t>(row);
        for (size_t i = 0; i < rowBytes; i += 4) {
            const unsigned alpha = from[i + 3];
            for (size_t c = 0; c < 3; ++c) {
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

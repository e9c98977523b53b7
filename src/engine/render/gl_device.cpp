// The OpenGL ES 3 device. Everything draws into one canvas framebuffer (colour and
// stencil) at the canvas's fixed size; presenting scales it into the window.
#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/canvas_fit.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {

// The attribute locations 0 to 3 must match the vertex layout set up in `GlDevice::Init`.
// Positions are flat, with z fixed at 0.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 u_viewProjection;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_local = a_local;
  gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0);
}
)";

// Put in front of each body in `kShaders`, so the version line comes first, as GLSL ES requires.
// Names with a leading underscore are material properties, which `BuildPrograms` collects; the
// `u_` ones are set by `Draw` itself. `Emit` discards a pixel whose alpha is at or below the
// cutoff, and a discarded pixel leaves the stencil alone too.
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
uniform float u_alphaCutoff;
uniform vec4 _Color;
// Every shader also shifts its texture coordinates by the material's "_MainTex_Offset"
// (x, y; none unless set), which scrolls a texture that repeats.
uniform vec4 _MainTex_Offset;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
out vec4 o_color;
vec4 Base() { return texture(u_texture, v_uv + _MainTex_Offset.xy) * v_color * _Color; }
void Emit(vec4 c) {
  if (c.a <= u_alphaCutoff) discard;
  o_color = c;
}
)";

// Bodies of the built-in shaders, by the names materials use.
struct ShaderSource {
  const char* name;
  // Holds the extra uniforms and `main`; everything else comes from `kFragmentHead`.
  const char* body;
};
// Default and Additive share one body because the material's blend mode makes the difference. In
// Saturation, 0.5 gives a mix factor of 1 and a brightness of 1, while 0 gives pure grey at 0.8.
// The hole shaders fade alpha to 0 inside a shape, and a size of 0 leaves the layer whole. A
// circle with `_Slider` 100 is clear up to distance 97 and full from 103. An ellipse of 200 by 100
// with `_Ellipse` 10 has softness 0.1, so its rim fades from 0.9 to 1.1 of the radius. HoleRect
// uses the signed distance to a rounded box, negative inside.
constexpr ShaderSource kShaders[] = {
    {"Sprites/Default", "void main() { Emit(Base()); }"},
    {"Sprites/Additive", "void main() { Emit(Base()); }"},
    // "_Sat" 0.5 draws the picture as it is; lower greys and darkens it, higher makes
    // it more vivid and brighter.
    {"Sprites/Saturation", R"(uniform float _Sat;
void main() {
  vec4 c = Base();
  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  c.rgb = clamp(mix(vec3(grey), c.rgb, 2.0 * _Sat) * (0.8 + 0.4 * _Sat), 0.0, 1.0);
  Emit(c);
})"},
    {"UI/HoleCircle", R"(uniform vec4 _Center;
uniform float _Slider;
void main() {
  vec4 c = Base();
  if (_Slider > 0.0) c.a *= smoothstep(_Slider - 3.0, _Slider + 3.0, distance(v_local, _Center.xy));
  Emit(c);
})"},
    {"UI/HoleEllipse", R"(uniform vec4 _Center;
uniform float _Width;
uniform float _Height;
uniform float _Ellipse;
void main() {
  vec4 c = Base();
  if (_Width > 0.0 && _Height > 0.0) {
    vec2 q = (v_local - _Center.xy) / (vec2(_Width, _Height) * 0.5);
    // "_Ellipse" sets how soft the rim is, in local units across the shorter axis.
    float soft = max(_Ellipse, 0.5) / min(_Width, _Height);
    c.a *= smoothstep(1.0 - soft, 1.0 + soft, length(q));
  }
  Emit(c);
})"},
    {"UI/HoleRect", R"(uniform vec4 _Center;
uniform float _Width;
uniform float _Height;
uniform float _RoundRadius;
uniform float _AspectRatio;
void main() {
  vec4 c = Base();
  if (_Width > 0.0 && _Height > 0.0) {
    // Work in fractions of the layer's width on both axes.
    vec2 p = vec2(v_uv.x, v_uv.y / max(_AspectRatio, 1e-4));
    vec2 centre = vec2(_Center.x, _Center.y / max(_AspectRatio, 1e-4));
    vec2 half_size = vec2(_Width, _Height) * 0.5;
    float r = min(_RoundRadius, min(half_size.x, half_size.y));
    vec2 d = abs(p - centre) - half_size + r;
    float dist = length(max(d, 0.0)) + min(max(d.x, d.y), 0.0) - r;
    c.a *= smoothstep(-0.002, 0.002, dist);
  }
  Emit(c);
})"},
};

// Returns 0 on failure, with the driver's log in `error` and the shader object already deleted. On
// success the caller owns the shader.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
  GLuint s = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

/// A material property a program reads: where it is and whether it is one float or four.
struct Uniform {
  // GL ignores a uniform set at location -1, so a name the program lacks does no harm.
  GLint location = -1;
  GLenum type = GL_FLOAT;
};

struct Program {
  GLuint id = 0;
  GLint viewProjection = -1, texture = -1, alphaCutoff = -1, color = -1;
  // Filled from the linked program, so it holds just the properties that shader really uses.
  std::map<std::string, Uniform, std::less<>> uniforms;  // material properties it reads
};

// The GPU copy of one texture, with what is needed to tell whether it is out of date or no longer
// wanted.
struct GpuTexture {
  // Weak, so the cache does not keep a texture alive; `SweepTextures` looks here to see whether it
  // is gone.
  Weak<Texture> owner;
  GLuint id = 0;
  // The texture version last uploaded; a different one makes `Bind` upload again.
  std::uint64_t version = 0;
  // The size of the storage allocated on the GPU, which decides between new storage and an update
  // in place.
  glm::ivec2 size{0};
};

GLenum ToGl(StencilCompare c) {
  switch (c) {
    case StencilCompare::Always: return GL_ALWAYS;
    case StencilCompare::Equal: return GL_EQUAL;
    case StencilCompare::NotEqual: return GL_NOTEQUAL;
    case StencilCompare::LessEqual: return GL_LEQUAL;
    case StencilCompare::GreaterEqual: return GL_GEQUAL;
  }
  return GL_ALWAYS;
}

// Increment and Decrement map to the clamping operations: an 8-bit stencil stops at 255 and at 0
// and does not wrap round.
GLenum ToGl(StencilOp op) {
  switch (op) {
    case StencilOp::Keep: return GL_KEEP;
    case StencilOp::Increment: return GL_INCR;
    case StencilOp::Decrement: return GL_DECR;
    case StencilOp::Replace: return GL_REPLACE;
    case StencilOp::Zero: return GL_ZERO;
  }
  return GL_KEEP;
}

// Draws batches into an offscreen canvas and caches programs by name and textures by id. `Init`
// must succeed before anything is drawn, and the GL context must be current for every call that
// reaches GL, the destructor included.
class GlDevice final : public RenderDevice {
 public:
  explicit GlDevice(glm::ivec2 size) : _size(size) {}
  ~GlDevice() override;

  bool Init(std::string& error);
  std::string_view Name() const override { return "gles3"; }
  glm::ivec2 TargetSize() const override { return _size; }
  void Clear(glm::ivec4 viewport, std::optional<Color> color, bool stencil) override;
  void Draw(const DrawBatch& batch) override;
  std::optional<Image> ReadPixels() override;
  void Present(glm::ivec2 windowPixels) override;

 private:
  bool BuildPrograms(std::string& error);
  const Program& ProgramFor(const Material& m) const;
  GLuint Bind(const Texture& t);
  void SweepTextures();
  // Viewports count y down from the top, GL counts up from the bottom. On a canvas 1920 high, a
  // viewport at y 100 with height 500 starts at 1920 - 100 - 500 = 1320.
  void UseViewport(glm::ivec4 v) const { glViewport(v.x, _size.y - v.y - v.w, v.z, v.w); }
  void ApplyStencil(const StencilState& s);
  void ApplyBlend(BlendMode mode);

  glm::ivec2 _size;
  GLuint _fbo = 0, _colour = 0, _stencil = 0;
  GLuint _vao = 0, _vbo = 0, _ibo = 0;
  std::map<std::string, Program, std::less<>> _programs;
  std::map<std::uint64_t, GpuTexture> _textures;
  int _drawsSinceSweep = 0;
};

// GL ignores the name 0 in the delete calls, so a device whose `Init` stopped early can be
// destroyed the same way.
GlDevice::~GlDevice() {
  for (auto& [name, p] : _programs) glDeleteProgram(p.id);
  for (auto& [id, t] : _textures) glDeleteTextures(1, &t.id);
  glDeleteBuffers(1, &_vbo);
  glDeleteBuffers(1, &_ibo);
  glDeleteVertexArrays(1, &_vao);
  glDeleteRenderbuffers(1, &_colour);
  glDeleteRenderbuffers(1, &_stencil);
  glDeleteFramebuffers(1, &_fbo);
}

bool GlDevice::Init(std::string& error) {
  // The string is null when no context is current, which is reported as "no GL".
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::string(version).find("OpenGL ES 3") == std::string::npos) {
    error = std::string("OpenGL ES 3 is not available (got ") + (version ? version : "no GL") + ")";
    return false;
  }
  glGenFramebuffers(1, &_fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  glGenRenderbuffers(1, &_colour);
  glBindRenderbuffer(GL_RENDERBUFFER, _colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _size.x, _size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
  glGenRenderbuffers(1, &_stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
  // Depth comes along in the packed format but is not used: the depth test is turned off below.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _size.x, _size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "the GL driver cannot make the canvas framebuffer";
    return false;
  }
  if (!BuildPrograms(error)) return false;

  glGenVertexArrays(1, &_vao);
  // Must come before the buffers are bound: the vertex array records the index buffer binding, and
  // each attribute records the vertex buffer bound when its pointer is set.
  glBindVertexArray(_vao);
  glGenBuffers(1, &_vbo);
  glGenBuffers(1, &_ibo);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  // Four bytes a colour, normalised, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, local)));

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Image rows are passed with no padding between them, both on upload and on reading back.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // New renderbuffers have undefined content, so the canvas starts black with its stencil at 0.
  Clear({0, 0, _size.x, _size.y}, Color::Black(), true);
  return true;
}

// One vertex shader is shared by all the programs. A single shader that fails to build fails the
// whole device, and the programs already stored are freed by the destructor.
bool GlDevice::BuildPrograms(std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
  if (!vs) return false;
  for (const auto& src : kShaders) {
    GLuint fs = Compile(GL_FRAGMENT_SHADER, std::string(kFragmentHead) + src.body, error);
    if (!fs) {
      error = std::string("shader ") + src.name + ": " + error;
      glDeleteShader(vs);
      return false;
    }
    Program p;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // The program still holds the attached shader, so GL frees it only when the program goes.
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
      error = std::string("shader ") + src.name + " does not link";
      glDeleteShader(vs);
      return false;
    }
    p.viewProjection = glGetUniformLocation(p.id, "u_viewProjection");
    p.texture = glGetUniformLocation(p.id, "u_texture");
    p.alphaCutoff = glGetUniformLocation(p.id, "u_alphaCutoff");
    p.color = glGetUniformLocation(p.id, "_Color");
    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    // Asks the linked program which uniforms it has, so a new shader body needs no list of its
    // properties here. Uniforms the compiler removed are not reported.
    for (GLint i = 0; i < count; ++i) {
      char name[64];
      GLint size;
      GLenum type;
      glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
      // The underscore separates material properties from the `u_` uniforms. `_Color` lands in the
      // map too, and `Draw` skips it there because it has its own default.
      if (name[0] == '_') p.uniforms[name] = {glGetUniformLocation(p.id, name), type};
    }
    _programs.emplace(src.name, std::move(p));
  }
  glDeleteShader(vs);
  return true;
}

// An unknown shader name falls back to Sprites/Default, which is present once `Init` has
// succeeded.
const Program& GlDevice::ProgramFor(const Material& m) const {
  auto it = _programs.find(m.Shader());
  return it != _programs.end() ? it->second : _programs.find("Sprites/Default")->second;
}

// Leaves the texture bound to the active unit, creating it on first use and uploading only when
// the version has changed.
GLuint GlDevice::Bind(const Texture& t) {
  auto& g = _textures[t.Id()];
  if (!g.id) {
    glGenTextures(1, &g.id);
    g.owner = Weak<Texture>(&t);
  }
  glBindTexture(GL_TEXTURE_2D, g.id);
  if (g.version != t.Version()) {
    const Image& img = t.GetImage();
    // Different dimensions need new storage; with the same ones the pixels are replaced in the
    // storage already there.
    if (img.Size() != g.size)
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.Width(), img.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   img.Bytes().data());
    else
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, img.Width(), img.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      img.Bytes().data());
    // Filter and wrap are applied only along with an upload. The minifying filter must be set,
    // since GL's default expects mipmaps and none are made here.
    const GLint filter = t.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = t.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Recorded while `img` is still in use, before the unpacked pixels are dropped.
    g.size = img.Size();
    g.version = t.Version();
    // The GPU holds the pixels now; a packed texture keeps only its packed copy.
    t.DropUnpacked();
  }
  return g.id;
}

// Textures whose object is gone give their GPU memory back now and then.
void GlDevice::SweepTextures() {
  // The first 511 draws after a sweep return here and the 512th walks the cache, which keeps the
  // cost off most draws.
  if (++_drawsSinceSweep < 512) return;
  _drawsSinceSweep = 0;
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (!it->second.owner.Raw()) {
      glDeleteTextures(1, &it->second.id);
      // `erase` gives the next entry, so the loop moves on only in the other branch.
      it = _textures.erase(it);
    } else {
      ++it;
    }
  }
}

void GlDevice::ApplyStencil(const StencilState& s) {
  if (s.IsOff()) {
    glDisable(GL_STENCIL_TEST);
  } else {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(ToGl(s.compare), s.ref, 0xff);
    // Pixels that fail the test leave the stencil as it was; only those that pass apply the
    // batch's operation.
    glStencilOp(GL_KEEP, GL_KEEP, ToGl(s.pass));
  }
  const GLboolean c = s.colorWrite ? GL_TRUE : GL_FALSE;
  // With colour writes off, a mask shape marks the stencil without showing; `Draw` turns them on
  // again afterwards.
  glColorMask(c, c, c, c);
}

void GlDevice::ApplyBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage builds up properly: 0.5 drawn over 0.5 gives
      // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds light weighted by source alpha and leaves the canvas's own alpha unchanged.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
  }
}

// Clears just the given viewport. With no colour and no stencil asked for, nothing is touched.
void GlDevice::Clear(glm::ivec4 v, std::optional<Color> color, bool stencil) {
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  glEnable(GL_SCISSOR_TEST);
  // `glClear` ignores the viewport and obeys the scissor, so the area is set here, with the same
  // flip of y as in `UseViewport`.
  glScissor(v.x, _size.y - v.y - v.w, v.z, v.w);
  GLbitfield bits = 0;
  if (color) {
    // Clearing also obeys the write masks; a mask left off would make it do nothing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color->r, color->g, color->b, color->a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (stencil) {
    glStencilMask(0xff);
    glClearStencil(0);
    bits |= GL_STENCIL_BUFFER_BIT;
  }
  if (bits) glClear(bits);
  // A scissor left on would clip later draws and the copy to the window.
  glDisable(GL_SCISSOR_TEST);
}

// Sends one batch: program and uniforms first, then texture, blend and stencil state, then the
// geometry. A batch without geometry, texture or material is skipped.
void GlDevice::Draw(const DrawBatch& batch) {
  if (batch.vertices.empty() || batch.indices.empty() || !batch.texture || !batch.material) return;
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  UseViewport(batch.viewport);
  const Material& m = *batch.material;
  const Program& p = ProgramFor(m);
  glUseProgram(p.id);
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &batch.viewProjection[0][0]);
  glUniform1i(p.texture, 0);
  // Ordinary drawing passes -1, below any alpha from 0 up, so nothing is discarded. A mask shape
  // with a cutoff of 0.5 drops pixels at or below 0.5, so they do not mark the stencil.
  glUniform1f(p.alphaCutoff, batch.stencil.colorWrite ? -1.0f : batch.stencil.alphaCutoff);
  // A material without a tint gets white, which leaves the colours unchanged, and not the 0 other
  // properties get.
  const glm::vec4 tint = m.GetVector("_Color", glm::vec4(1.0f));
  glUniform4f(p.color, tint.x, tint.y, tint.z, tint.w);
  // Properties the material never set read as 0, as on a fresh program: a program keeps
  // its uniforms between draws, so another material's value must not carry over.
  for (const auto& [name, uniform] : p.uniforms) {
    if (name == "_Color") continue;
    // A float is looked up first and wins over a vector of the same name.
    const auto f = m.Floats().find(name);
    const auto v = m.Vectors().find(name);
    if (f != m.Floats().end())
      glUniform1f(uniform.location, f->second);
    else if (v != m.Vectors().end())
      glUniform4f(uniform.location, v->second.x, v->second.y, v->second.z, v->second.w);
    else if (uniform.type == GL_FLOAT_VEC4)
      glUniform4f(uniform.location, 0.0f, 0.0f, 0.0f, 0.0f);
    else
      glUniform1f(uniform.location, 0.0f);
  }
  // The sampler was set to unit 0 above, so that unit must be active when the texture is bound.
  glActiveTexture(GL_TEXTURE0);
  Bind(*batch.texture);
  ApplyBlend(m.Blend());
  ApplyStencil(batch.stencil);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  // Both buffers are filled anew for each batch, so nothing from an earlier batch needs to be
  // kept.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size_bytes()), batch.vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size_bytes()),
               batch.indices.data(), GL_STREAM_DRAW);
  // Indices are 16 bits wide, so a batch can address vertices 0 to 65535.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT, nullptr);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  SweepTextures();
}

std::optional<Image> GlDevice::ReadPixels() {
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  Image image(_size.x, _size.y);
  // An earlier call's error must not be taken for this read's.
  while (glGetError() != GL_NO_ERROR) continue;
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.MutableBytes().data());
  if (glGetError() != GL_NO_ERROR) return std::nullopt;
  // GL returns the bottom row first, while images here start at the top.
  image.FlipVertically();
  return image;
}

// Copies the canvas into the window, scaled to the rectangle that `CanvasFit` gives, with black
// around it.
void GlDevice::Present(glm::ivec2 window) {
  const glm::ivec4 r = CanvasFit::For(window, _size).WindowRect(_size);
  // Turns the top-based y into GL's: in a window 1000 high, a rectangle at y 50 with height 800
  // starts at 1000 - 50 - 800 = 150.
  const int x = r.x, y = window.y - r.y - r.w, w = r.z, h = r.w;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, window.x, window.y);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  // Buffer contents are not kept reliably after a swap, so the bars are painted again each time.
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
  glBlitFramebuffer(0, 0, _size.x, _size.y, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  // Binds the canvas for both drawing and reading again, since the two were split for the copy.
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
}

std::string GlText(GLenum name) {
  const char* text = reinterpret_cast<const char*>(glGetString(name));
  // `glGetString` gives null without a current context, and a string cannot be built from null.
  return text ? text : "";
}

// Drivers name the maker in their own words; the PCI id is what analytics compare.
std::uint32_t VendorIdFromName(const std::string& vendor, const std::string& renderer) {
  struct Maker {
    const char* word;
    std::uint32_t id;
  };
  static constexpr Maker kMakers[] = {
      {"Intel", 0x8086},  {"AMD", 0x1002},      {"ATI", 0x1002},
      {"NVIDIA", 0x10DE}, {"Qualcomm", 0x5143}, {"ARM", 0x13B5},
  };
  // Matches are case-sensitive and the first in the table wins. The renderer text is searched as
  // well, for drivers whose vendor text does not name the chip's maker.
  for (const auto& m : kMakers)
    if (vendor.find(m.word) != std::string::npos || renderer.find(m.word) != std::string::npos) return m.id;
  // 0 means that no known maker was found.
  return 0;
}

}  // namespace

// Needs a current context; without one the texts are empty and the vendor id is 0.
GraphicsFacts ReadGlGraphicsFacts() {
  GraphicsFacts facts;
  facts.vendor = GlText(GL_VENDOR);
  facts.renderer = GlText(GL_RENDERER);
  facts.vendorId = VendorIdFromName(facts.vendor, facts.renderer);
  return facts;  // GL ES has no core query for video memory: memoryMB stays 0
}

// Returns null on failure, with the reason in `error` if it is given; the half-built device frees
// its GL objects on the way out. The context must be current here and outlive the device.
std::unique_ptr<RenderDevice> CreateGlDevice(glm::ivec2 targetSize, std::string* error) {
  auto device = std::make_unique<GlDevice>(targetSize);
  std::string why;
  if (!device->Init(why)) {
    if (error) *error = why;
    return nullptr;
  }
  return device;
}

}  // namespace engine

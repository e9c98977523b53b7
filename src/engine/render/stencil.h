// Stencil state for masks. World sprite masks add one where they cover and take it
// away again past their order range; nested UI masks count their depth. A mask
// shape is cut by its alpha: pixels at or below `alphaCutoff` leave the stencil alone.
#pragma once

#include <cstdint>

namespace engine {

enum class StencilCompare : std::uint8_t { Always, Equal, NotEqual, LessEqual, GreaterEqual };
enum class StencilOp : std::uint8_t { Keep, Increment, Decrement, Replace, Zero };

struct StencilState {
  /// Passes where `ref <compare> stencil` (GL's order: Equal is ref == stencil,
  /// LessEqual is ref <= stencil, so LessEqual with ref 1 means "inside a mask").
  StencilCompare compare = StencilCompare::Always;
  std::uint8_t ref = 0;
  StencilOp pass = StencilOp::Keep;
  bool colorWrite = true;
  float alphaCutoff = 0.0f;

  bool IsOff() const noexcept { return compare == StencilCompare::Always && pass == StencilOp::Keep; }
  friend bool operator==(const StencilState&, const StencilState&) = default;

  static constexpr StencilState Off() { return {}; }
  /// Drawn only where at least one mask covers (`depth` masks for nested UI: ref depth).
  static constexpr StencilState Inside(std::uint8_t depth = 1) {
    return {StencilCompare::LessEqual, depth, StencilOp::Keep, true, 0.0f};
  }
  /// Drawn only where exactly `depth` masks cover (nested UI masks).
  static constexpr StencilState Exactly(std::uint8_t depth) {
    return {StencilCompare::Equal, depth, StencilOp::Keep, true, 0.0f};
  }
  /// Drawn only where no mask covers.
  static constexpr StencilState Outside() { return {StencilCompare::Equal, 0, StencilOp::Keep, true, 0.0f}; }
  /// Writes a mask shape: adds one under it, colour untouched.
  static constexpr StencilState AddMask(float cutoff = 0.0f) {
    return {StencilCompare::Always, 0, StencilOp::Increment, false, cutoff};
  }
  static constexpr StencilState RemoveMask(float cutoff = 0.0f) {
    return {StencilCompare::Always, 0, StencilOp::Decrement, false, cutoff};
  }
  /// A nested UI mask at `depth` (1 for the outermost): adds one only inside its parent masks.
  static constexpr StencilState PushNested(std::uint8_t depth, float cutoff = 0.0f) {
    return {StencilCompare::Equal, static_cast<std::uint8_t>(depth - 1), StencilOp::Increment, false, cutoff};
  }
  static constexpr StencilState PopNested(std::uint8_t depth, float cutoff = 0.0f) {
    return {StencilCompare::Equal, depth, StencilOp::Decrement, false, cutoff};
  }
};

}  // namespace engine

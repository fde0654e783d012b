// Flash drums: the model code of a flash block and the flash steps run in
// order (feeds, then products, then duty). Flash drums are preprocessed for
// simulator type 1 only, and only two- and three-outlet drums.
//
// Reads the block's "ITEM MODEL" (with inheritance). A block that cannot be
// opened classifies as a two-outlet drum; the steps themselves then find
// nothing and write nothing.
//
//   preprocess_flash(classify_flash_model("V-100"), "V-100");
#pragma once

#include <string_view>

namespace tw {

inline constexpr int kTwoOutletDrum = 0;    // "VLSEP2", or the block cannot be opened
inline constexpr int kThreeOutletDrum = 1;  // "VLSEP3"
inline constexpr int kOtherFlashModel = 2;  // any other item model: not preprocessed

// The flash model code 0, 1 or 2 of the block (class 405 under the flowsheet area).
int classify_flash_model(std::string_view block);

// Status line and step for the feeds, the products and the duty; nothing
// outside simulator type 1 or for model code 2.
void preprocess_flash(int model_code, std::string_view block);

}  // namespace tw

// The products of a flash drum: the block's exit streams ("Exit Stream", with
// inheritance) sorted into "Flash Vapor Product" (vapour fraction above 0.1),
// and "Flash Liquid Product" for a single liquid, or "Flash Heavy Liquid
// Product" and "Flash Light Liquid Product" for two liquids told apart by
// their "TOTAL MASS DENSITY" (compared in the later stream's units).
//
// Missing vapour fractions and densities count as 0. When a density is
// missing the assignment is still made and a message box names it; two equal
// densities leave the first liquid in "Flash Liquid Product" and record the
// second nowhere. More than three exits are reported and all sorted. A
// missing block or "Exit Stream", or a "Flash Liquid Product" that names no
// stream, ends the step.
//
//   map_flash_products("V-100");
#pragma once

#include <string_view>

namespace tw {

void map_flash_products(std::string_view block);

}  // namespace tw

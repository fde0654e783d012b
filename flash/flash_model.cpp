/*
 * Classifies a flash block by its item model and runs the mapping steps on it. The caller passes
 * the code from the first function to the second, which checks the simulator type before the code.
 * The steps take only the block name and share their results through the block's slots.
 */
#include "flash/flash_model.h"

#include <string>

#include "common/call_context.h"
#include "flash/flash_duty.h"
#include "flash/flash_feeds.h"
#include "flash/flash_products.h"
#include "host/services.h"
#include "host/values.h"

namespace tw {

int classify_flash_model(std::string_view block_name) {
  CvkSimCaseObject block = open_block(block_name);
  if (!block.IsValid()) return kTwoOutletDrum;
  std::string item_model;
  // A failed read leaves the text empty, which matches neither name below and so ends as
  // kOtherFlashModel.
  block.GetValueWithInheritance("ITEM MODEL", item_model);
  const CvkString model(item_model);
  if (model.Compare("VLSEP2", 1) == 0) return kTwoOutletDrum;
  if (model.Compare("VLSEP3", 1) == 0) return kThreeOutletDrum;
  return kOtherFlashModel;
}

void preprocess_flash(int model_code, std::string_view block) {
  const int type = simulator_type();
  if (type != 1) {
    notice_write(kNoticeSkipped, "simulator type " + std::to_string(type) +
                                     " has no flash procedure (only type 1 has)");
    return;
  }
  if (model_code != kTwoOutletDrum && model_code != kThreeOutletDrum) {
    std::string item_model;
    // The block is opened again just to name the model in the notice; the name is empty if it
    // cannot be read.
    open_block(block).GetValueWithInheritance("ITEM MODEL", item_model);
    notice_write(kNoticeSkipped, "model \"" + item_model + "\" is not handled");
    return;
  }
  // There is no return here: the notice is written, the status lines still appear, and each step
  // looks up the block itself and stops if it finds none.
  if (!open_block(block).IsValid()) notice_write(kNoticeSkipped, "the block cannot be opened");
  status_write(30, 3, "Determining feed streams.");
  map_flash_feeds(block);
  status_write(30, 3, "Determining overhead vapor product light liquid and heavy liq product streams.");
  map_flash_products(block);
  copy_flash_duty(block);
}

}  // namespace tw

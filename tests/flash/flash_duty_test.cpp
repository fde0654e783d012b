// Copying of the drum duty into "Flash Duty".
#include "flash/flash_duty.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/support/report_builder.h"

namespace tw::test {
namespace {

// "duty (sim)" only decides whether a copy is made, and any value in it will do, even the text
// "reported". What lands in "Flash Duty" is the content of "duty".
TEST(FlashDutyTest, CopiesTheDutyOnlyWhenTheSimulatorReportedOne) {
  struct Case {
    const char* name;
    std::function<void(ObjectBuilder&)> block;
    bool copied;
  };
  const Case cases[] = {
      {"both present",
       [](ObjectBuilder& b) {
         // Both slots give the same duty in different units, so number and units together show
         // which one was copied: -1.84e6 BTU/H, not -1.84 MMBTU/H.
         b.set("duty (sim)", -1.84, "MMBTU/H").set("duty", -1.84e6, "BTU/H");
       },
       true},
      {"duty as text",
       [](ObjectBuilder& b) { b.set("duty (sim)", "reported").set("duty", "-1.84E6 BTU/H"); },
       true},
      {"duty without duty (sim)", [](ObjectBuilder& b) { b.set("duty", -1.84e6, "BTU/H"); },
       false},
      {"duty (sim) without duty", [](ObjectBuilder& b) { b.set("duty (sim)", -1.84, "MMBTU/H"); },
       false},
      {"empty duty (sim)",
       [](ObjectBuilder& b) { b.set_empty("duty (sim)").set("duty", -1.84e6, "BTU/H"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    ObjectBuilder block = r.object("V-1");
    c.block(block);
    r.enter();

    copy_flash_duty("V-1");

    // This has to stop the case on a mismatch, because the comparisons below read the copied slot.
    ASSERT_EQ(r.has_slot("V-1", "Flash Duty"), c.copied);
    if (!c.copied) continue;
    const std::optional<CvkSlot> duty = r.slot("V-1", "duty");
    const std::optional<CvkSlot> flash_duty = r.slot("V-1", "Flash Duty");
    ASSERT_TRUE(duty && flash_duty);
    // Kind and text are compared as well as number and units, so a duty held as text must arrive
    // as text and not as a parsed number.
    EXPECT_EQ(flash_duty->GetKind(), duty->GetKind());
    EXPECT_EQ(flash_duty->GetNumber(), duty->GetNumber());
    EXPECT_EQ(flash_duty->Units(), duty->Units());
    EXPECT_EQ(flash_duty->GetText(), duty->GetText());
  }
}

// V-1 inherits both duties, while V-2 has its own "duty" and inherits only "duty (sim)". Neither
// gets a copy, so the deciding slot must be on the block itself.
TEST(FlashDutyTest, InheritedDutiesAreNotCopied) {
  Report r;
  r.object("DRUM DEFAULTS").set("duty (sim)", -1.84, "MMBTU/H").set("duty", -1.84e6, "BTU/H");
  r.object("V-1").inherits("DRUM DEFAULTS");
  r.object("V-2").inherits("DRUM DEFAULTS").set("duty", -2.0e6, "BTU/H");
  r.enter();

  copy_flash_duty("V-1");
  copy_flash_duty("V-2");

  EXPECT_FALSE(r.has_slot("V-1", "Flash Duty"));
  EXPECT_FALSE(r.has_slot("V-2", "Flash Duty")) << "only its own \"duty (sim)\" counts";
}

}  // namespace
}  // namespace tw::test

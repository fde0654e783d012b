// The entry point's validation, status window, cursor and call context, and
// the stage-value export's answers when its arguments are unusable.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/call_context.h"
#include "tw_init/tw_init.h"
#include "tests/support/report_builder.h"

namespace tw::test {
namespace {

// Host objects that exist as handles but whose IsValid() answers 0.
struct InvalidProject : CvkBase {
  InvalidProject() : CvkBase(nullptr) {}
  int IsValid() const override { return 0; }
};
struct InvalidCase : CvkSimCase {
  InvalidCase() : CvkSimCase(nullptr) {}
  int IsValid() const override { return 0; }
};
struct InvalidArea : CvkSimCaseObject {
  InvalidArea() : CvkSimCaseObject(std::shared_ptr<CvkObjectData>()) {}
  int IsValid() const override { return 0; }
};
// A project whose validity check fails with a C++ exception.
struct ThrowingProject : CvkBase {
  ThrowingProject() : CvkBase(nullptr) {}
  int IsValid() const override { throw std::runtime_error("store failure"); }
};
// A flowsheet area that passes validation, then fails with a C++ exception
// the next time it is asked (when the work opens the block under it).
struct FailingArea : CvkSimCaseObject {
  // Built on the real area's Data(), so the first IsValid() call can give the base class's true
  // answer for that area.
  explicit FailingArea(const CvkSimCaseObject& area) : CvkSimCaseObject(area.Data()) {}
  // The counter goes up on each call: the first sees 0 and asks the base class, the second sees 1
  // and throws. A test that uses this type therefore relies on validation asking the area just
  // once. A second check during validation would move the failure to before the status window
  // opens.
  int IsValid() const override {
    if (asked_++ > 0) throw std::runtime_error("store failure");
    return CvkSimCaseObject::IsValid();
  }
  // Mutable because IsValid() is const in the base class yet has to count its calls.
  mutable int asked_ = 0;
};
// Throws on the very first call, unlike FailingArea, because the stage-value export has no earlier
// step that must succeed.
struct ThrowingObject : CvkSimCaseObject {
  ThrowingObject() : CvkSimCaseObject(std::shared_ptr<CvkObjectData>()) {}
  int IsValid() const override { throw std::runtime_error("store failure"); }
};

// Keeps order and repeats, so comparing the result with a one-element vector also fails when the
// same message is shown twice.
std::vector<std::string> texts(const std::vector<Message>& messages) {
  std::vector<std::string> out;
  for (const Message& m : messages) out.push_back(m.text);
  return out;
}

TEST(EntryPointTest, ShowsOnlyTheFirstValidationFailure) {
  enum Which { kValid, kNull, kInvalid };
  // The three Which fields are chosen independently, so one row can spoil several arguments at
  // once and show which check comes first.
  struct Case {
    const char* name;
    Which project;
    Which simulator;
    Which area;
    const char* message;
  };
  // In the "invalid project" row the simulator is invalid too. Checking that went on after the
  // first failure would add a second message and break the one-element comparison.
  const Case cases[] = {
      {"null project, nothing else examined", kNull, kNull, kNull,
       "Unable to obtain project information."},
      {"invalid project", kInvalid, kInvalid, kValid, "Unable to obtain project information."},
      {"null simulator case", kValid, kNull, kNull,
       "Unable to obtain valid simulator information."},
      {"invalid simulator case", kValid, kInvalid, kValid,
       "Unable to obtain valid simulator information."},
      {"null flowsheet area", kValid, kValid, kNull,
       "Unable to obtain valid flowsheet area information."},
      {"invalid flowsheet area", kValid, kValid, kInvalid,
       "Unable to obtain valid flowsheet area information."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r;
    // A proper tower block exists in every row, so an empty status window is due to the refused
    // handles and not to a lack of anything to process.
    r.object("T-1").set("ITEM MODEL", "RADFRAC");
    InvalidProject invalid_project;
    InvalidCase invalid_case;
    InvalidArea invalid_area;
    CvkBase* project = c.project == kValid ? r.project()
                       : c.project == kInvalid ? &invalid_project : nullptr;
    CvkSimCase* simulator = c.simulator == kValid ? r.simulator_case()
                            : c.simulator == kInvalid ? &invalid_case : nullptr;
    CvkSimCaseObject* area = c.area == kValid ? r.flowsheet_area()
                             : c.area == kInvalid ? &invalid_area : nullptr;
    // The count is compared before and after the call, so the test needs no assumption about its
    // starting value.
    const int shown_before = r.cursor_show_count();
    // The call context outlives a single call. This marker is put there by hand, so any write to
    // the file name by the failed call would replace it and show up below.
    tw::call_context().simulator_file = "earlier.rep";

    // The export is called directly because run() takes only a block name and a kind and could not
    // pass the bad handles.
    tw_init_main_init(project, simulator, area, "T-1", 0, r.created_objects());

    EXPECT_EQ(texts(r.messages()), std::vector<std::string>{c.message});
    EXPECT_EQ(tw::call_context().simulator_file, "earlier.rep") << "a failed call reads no file name";
    EXPECT_TRUE(r.status().empty()) << "no status window when validation fails";
    EXPECT_EQ(r.cursor_show_count(), shown_before);
    EXPECT_TRUE(r.cursor_restored());
  }
}

TEST(EntryPointTest, OtherBlockKindsShowOnlyOpeningAndClosingLines) {
  // Kinds 0 and 1 are the ones with work of their own. 2 is the next value up, -1 lies below the
  // range and 7 well above it.
  for (int kind : {2, -1, 7}) {
    SCOPED_TRACE(kind);
    Report r;
    r.object("T-1").set("ITEM MODEL", "RADFRAC");
    const int shown_before = r.cursor_show_count();
    r.run("T-1", kind);

    const std::vector<StatusLine> status = r.status();
    // An ASSERT, because the lines below index the vector. The exact count also proves that no
    // headline was written, although T-1 is a readable tower.
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].percent, 1);
    EXPECT_EQ(status[0].code, 3);
    EXPECT_EQ(status[0].text, "Opening simulator report.");
    EXPECT_EQ(status[1].percent, 95);
    EXPECT_EQ(status[1].code, 3);
    EXPECT_EQ(status[1].text, "Completed preprocessing.");
    EXPECT_TRUE(r.messages().empty());
    EXPECT_TRUE(r.created_list().empty());
    EXPECT_EQ(r.cursor_show_count(), shown_before);
    EXPECT_TRUE(r.cursor_restored());
  }
}

TEST(EntryPointTest, HeadlineNamesTheBlockKind) {
  struct Case {
    int kind;
    const char* headline;
  };
  // Both rows run on the same FLASH2 block, so the headline must follow from the kind argument and
  // not from the item model.
  const Case cases[] = {{0, "Performing preprocessing on tower model."},
                        {1, "Performing preprocessing on flash model."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Report r;
    r.object("B-1").set("ITEM MODEL", "FLASH2");
    r.run("B-1", c.kind);
    const std::vector<StatusLine> status = r.status();
    // Only the first two lines and the last are fixed. The work for a kind may write its own lines
    // between them, hence at least three and not exactly three.
    ASSERT_GE(status.size(), 3u);
    EXPECT_EQ(status[0].text, "Opening simulator report.");
    EXPECT_EQ(status[1].percent, 1);
    EXPECT_EQ(status[1].code, 4);
    EXPECT_EQ(status[1].text, c.headline);
    EXPECT_EQ(status.back().percent, 95);
    EXPECT_EQ(status.back().text, "Completed preprocessing.");
  }
}

TEST(EntryPointTest, KeepsTheSimulatorFileWhenTheCaseHasNone) {
  // One Report serves all three runs, so each run starts with the file name the previous one left
  // in the context. Kind 2 keeps the runs down to the opening and closing lines.
  Report r;
  r.simulator_file("first.rep");
  r.run("X", 2);
  EXPECT_EQ(tw::call_context().simulator_file, "first.rep");

  // An empty name must not wipe the stored one, so "first.rep" survives this run.
  r.simulator_file("");
  r.run("X", 2);
  EXPECT_EQ(tw::call_context().simulator_file, "first.rep");

  // Shows that a non-empty name still replaces the old one. Without this step, code that stored
  // only the first name it met would pass.
  r.simulator_file("second.rep");
  r.run("X", 2);
  EXPECT_EQ(tw::call_context().simulator_file, "second.rep");
}

TEST(EntryPointTest, FillsTheCallContext) {
  Report r;
  r.run("X", 2);
  const CallContext& ctx = tw::call_context();
  // These compare pointers: the context has to hold the very handles of this call, not equal
  // copies.
  EXPECT_EQ(ctx.project, r.project());
  EXPECT_EQ(ctx.simulator_info, r.simulator_case());
  EXPECT_EQ(ctx.flowsheet_area, r.flowsheet_area());
}

TEST(EntryPointTest, NoExceptionReachesTheHost) {
  Report r;
  ThrowingProject project;
  const int shown_before = r.cursor_show_count();
  EXPECT_NO_THROW(tw_init_main_init(&project, r.simulator_case(), r.flowsheet_area(), "T-1", 0,
                                    r.created_objects()));
  // The exception comes from the project check, before the status window opens, so not even the
  // opening line may appear.
  EXPECT_TRUE(r.status().empty());
  EXPECT_EQ(r.cursor_show_count(), shown_before);
  EXPECT_TRUE(r.cursor_restored());
}

TEST(EntryPointTest, FailureDuringTheWorkEndsQuietly) {
  Report r;
  r.object("T-1").set("ITEM MODEL", "RADFRAC");
  // A fresh counter at 0 lets validation pass. The opening line is then written, and the next
  // validity check throws in the middle of the work.
  FailingArea area(*r.flowsheet_area());
  const int shown_before = r.cursor_show_count();
  EXPECT_NO_THROW(
      tw_init_main_init(r.project(), r.simulator_case(), &area, "T-1", 0, r.created_objects()));
  const std::vector<StatusLine> status = r.status();
  // front() and back() are undefined on an empty vector, so the test stops here if nothing was
  // written.
  ASSERT_FALSE(status.empty());
  EXPECT_EQ(status.front().text, "Opening simulator report.");
  EXPECT_NE(status.back().text, "Completed preprocessing.") << "a failed call is not reported done";
  EXPECT_TRUE(r.messages().empty());
  EXPECT_EQ(r.cursor_show_count(), shown_before);
  EXPECT_TRUE(r.cursor_restored());
}

TEST(EntryPointTest, NullBlockNamePreprocessesNothing) {
  Report r;
  EXPECT_NO_THROW(tw_init_main_init(r.project(), r.simulator_case(), r.flowsheet_area(), nullptr,
                                    1, r.created_objects()));
  // A null name counts as nothing to do, not as a failure: no message is shown and the closing
  // line still appears, unlike after an exception.
  EXPECT_TRUE(r.messages().empty());
  EXPECT_EQ(r.status().back().text, "Completed preprocessing.");
}

TEST(StageValueExportTest, AnswersZeroForUnusableArguments) {
  Report r;
  r.object("T-1").set("STAGE PRESSURE", "T-1 P");
  r.profile("T-1 P", {{"1", "14.7"}, {"12", "18.0"}});
  // Each of the first three calls below spoils one argument and leaves the other two usable, so
  // each zero belongs to one cause.
  CvkGenericObject block(r.project(), "", "T-1");
  CvkGenericObject missing(r.project(), "", "NO SUCH BLOCK");
  InvalidArea invalid;
  ThrowingObject throwing;

  EXPECT_EQ(tw_init_get_stage_value_new(nullptr, "STAGE PRESSURE", "12"), 0.0);
  EXPECT_EQ(tw_init_get_stage_value_new(&block, nullptr, "12"), 0.0);
  EXPECT_EQ(tw_init_get_stage_value_new(&block, "STAGE PRESSURE", nullptr), 0.0);
  EXPECT_EQ(tw_init_get_stage_value_new(&missing, "STAGE PRESSURE", "12"), 0.0);
  EXPECT_EQ(tw_init_get_stage_value_new(&invalid, "STAGE PRESSURE", "12"), 0.0);
  // Starts at -1.0 so that the zero checked below must come from the call. Had the call thrown,
  // the assignment would not have happened and -1.0 would remain.
  double value = -1.0;
  EXPECT_NO_THROW(value = tw_init_get_stage_value_new(&throwing, "STAGE PRESSURE", "12"));
  EXPECT_EQ(value, 0.0);
}

TEST(StageValueExportTest, ReadsTheProfileWithoutAnEarlierCall) {
  Report r;
  r.object("T-1").set("STAGE PRESSURE", "T-1 P");
  r.profile("T-1 P", {{"1", "14.7"}, {"12", "18.0"}});
  // Neither enter() nor run() comes first, so the export has to find the profile from the block
  // object alone.
  CvkGenericObject block(r.project(), r.simulator_case()->Fn(), "T-1");
  EXPECT_EQ(tw_init_get_stage_value_new(&block, "STAGE PRESSURE", "12"), 18.0);
  // Stage 7 lies between the rows for 1 and 12 but has no row of its own. The answer is 0.0, where
  // interpolation would give 14.7 + 3.3 * 6 / 11 = 16.5.
  EXPECT_EQ(tw_init_get_stage_value_new(&block, "STAGE PRESSURE", "7"), 0.0);
}

}  // namespace
}  // namespace tw::test

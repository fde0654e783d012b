// What the picture of a preprocessed column shows, gathered from an output
// report: the column and its side strippers as stacks of stages (each with its
// condenser and reboiler when it has one), the unit operations of the column
// (pumparounds, side exchangers, decanters and the like), and every stream with
// the two places it joins: a stage of a stack, a condenser or reboiler, a unit
// operation, or nothing (a feed from outside, a product leaving).
//
// Stages come from what the report states: the stage lists paired with the
// stream lists ("Exit Stream Stage", "Inlet Stream Stage", "PUMPAROUND DRAW
// STAGE", "PUMPAROUND RETURN STAGE"), the stage slots of a unit operation or of
// its simulator object ("SOURCE STAGE", "From stage no.", "Draw from stage",
// "STAGE LOCATION", "Exchanger location" and the like), the stages a pumparound
// is named after ("PA 4 to 2 #T-1"), the column's own streams at its top and
// bottom, and a feed whose mass flow is the flow the "STAGE FEEDS FLOW"
// profile gives one stage. A side stripper numbered after the main column
// ("Starting Stage Number") owns the main-column stage numbers of its range. A
// stream whose stage nothing states joins its column's title.
//
//   ColumnPicture picture = column_picture(*session, "T-101", created_streams, {});
//   picture.stacks[0].stages;  // {"1", "9", "11", "15", "20"}
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standin/session.h"

namespace tw::cli {

// A column or side stripper drawn as a stack of its stages.
struct Stack {
  std::string object;     // the object's name
  std::string title;      // its display name, model and stages
  std::string condenser;  // the condenser's label; empty when there is none
  std::string reboiler;   // the reboiler's label; empty when there is none
  std::vector<std::string> stages;  // the stage labels that streams meet, top down
};

// A unit operation of the column drawn as one box.
struct Unit {
  std::string object;
  std::string label;
};

// Where one end of a stream joins the picture.
struct Place {
  enum class Kind { kNone, kTitle, kStage, kCondenser, kReboiler, kUnit };
  Kind kind = Kind::kNone;
  std::size_t index = 0;  // of the stack (title, stage, condenser, reboiler) or unit
  std::string stage;      // for kStage
  std::string note;       // shown on the edge: the slot that placed it, or why it is the title
};

struct StreamLink {
  std::string name;
  std::string label;  // the name and the stream's conditions
  bool created = false;
  Place from, to;
};

struct ColumnPicture {
  std::vector<Stack> stacks;  // the column first, then its side strippers
  std::vector<Unit> units;
  std::vector<StreamLink> streams;
};

// The report's objects by what ties them to a column: the block they are
// based on, the streams they list, the unit operation whose results they
// hold. Made once for the pictures of every block of one report, so that a
// picture costs what its own column carries rather than a walk over the
// whole report. It points into `session`, which must not change while it
// is in use.
class EquipmentIndex {
 public:
  explicit EquipmentIndex(const standin::Session& session);
  ~EquipmentIndex();
  EquipmentIndex(const EquipmentIndex&) = delete;
  EquipmentIndex& operator=(const EquipmentIndex&) = delete;

  struct Tables;
  const Tables& tables() const { return *tables_; }

 private:
  std::unique_ptr<Tables> tables_;
};

// Throws CliError (exit code 2) when the report has no object `block`.
ColumnPicture column_picture(const standin::Session& session, const std::string& block,
                             const std::vector<std::string>& created_streams,
                             const std::vector<std::string>& created_unit_operations);
// The same with an index of `session` made before.
ColumnPicture column_picture(const standin::Session& session, const EquipmentIndex& index,
                             const std::string& block, const std::vector<std::string>& created_streams,
                             const std::vector<std::string>& created_unit_operations);

// A number with at most 4 significant digits, without an exponent between
// 1e-4 and 1e15: 2155.1724 gives "2155", -14499999.99 gives "-14500000".
std::string short_number(double value);

}  // namespace tw::cli

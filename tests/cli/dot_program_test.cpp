#include "cli/dot_program.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "cli/cli_error.h"

namespace tw::cli {
namespace {

// Many graphs in one run: dot writes each picture while it still has input
// to read, so both pipes must be served at once (more than a pipe holds
// either way).
TEST(DotProgramTest, DrawsManyGraphsInOneRun) {
  if (std::system("command -v dot >/dev/null 2>&1") != 0) GTEST_SKIP() << "no dot program";
  std::string graphs;
  for (int i = 0; i < 400; ++i) {
    graphs += "digraph g" + std::to_string(i) + " { a -> b; b -> c; label=\"" + std::string(200, 'x') + "\"; }\n";
  }
  ASSERT_GT(graphs.size(), 65536u);
  const std::string svg = render_with_dot(graphs, "svg");
  std::size_t documents = 0;
  for (std::size_t at = svg.find("</svg>"); at != std::string::npos; at = svg.find("</svg>", at + 1)) ++documents;
  EXPECT_EQ(documents, 400u);
  EXPECT_GT(svg.size(), 65536u);
}

TEST(DotProgramTest, RefusesAFormatThatIsNoPlainName) {
  try {
    render_with_dot("digraph g {}", "svg -o/tmp/x");
    FAIL();
  } catch (const CliError& e) {
    EXPECT_EQ(e.exit_code(), kExitBadInput);
  }
}

}  // namespace
}  // namespace tw::cli

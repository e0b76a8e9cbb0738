// source [--surname S] NAME...: the classical line behind each given name.
#include "cli/cli.h"
#include "data/core/lookups.h"
#include "data/core/name_source.h"
#include "data/core/refdb.h"

namespace mirevo::cli {
namespace {

// The given name of a command-line name: as it is, or after the surname when one
// is given (a listed name such as 张淑女(95分) loses its score too).
Gbk GivenOf(const Gbk& name, const std::optional<Gbk>& surname) {
  if (!surname) {
    if (name.size() > 4)
      throw UsageError(Quoted(name.ToUtf8()) +
                       " is no given name of one or two characters; for full names give --surname");
    return name;
  }
  Gbk full = name;
  if (const std::size_t open = full.Pos(Gbk::Ascii("("))) full = full.Left(open - 1).Trimmed();
  if (!full.StartsWith(*surname) || full.size() == surname->size())
    throw InputError(Quoted(name.ToUtf8()) + "不是姓" + Quoted(surname->ToUtf8()) + "加名字");
  return full.From(surname->size() + 1);
}

int Source(const std::vector<std::string>& argv, Output& out) {
  Args args(argv, {"surname"}, {});
  if (args.positionals().empty()) throw UsageError("give at least one name");
  std::optional<Gbk> surname;
  if (const auto s = args.Value("surname")) {
    surname = ToGbkArg(*s).Trimmed();
    if (surname->empty()) throw InputError("姓不能为空!");
  }
  if (surname)
    if (const Gbk refused = NameCharactersMessage(*surname); !refused.empty()) throw InputError(refused.ToUtf8());
  std::vector<Gbk> given;
  for (const std::string& name : args.positionals()) {
    given.push_back(GivenOf(ToGbkArg(name).Trimmed(), surname));
    if (given.back().empty()) throw InputError("名不能为空!");
    if (const Gbk refused = NameCharactersMessage(given.back()); !refused.empty()) throw InputError(refused.ToUtf8());
  }
  const std::vector<std::optional<NameSource>> sources = NameSourcesOf(given);
  const Gbk tab = Gbk::Ascii("\t");
  for (std::size_t i = 0; i < given.size(); ++i) {
    const std::optional<NameSource>& s = sources[i];
    if (!s)
      out.Line(given[i] + tab + GBK("无出处"));
    else
      out.Line(given[i] + tab + MarkNameInLine(s->line, given[i]) + tab + s->work + tab + s->title + tab + s->author);
  }
  return 0;
}

}  // namespace

MIREVO_CLI_COMMAND("source",
                   "source [--surname S] NAME...\n"
                   "                           the classical line of each given name (with --surname, of each\n"
                   "                           full name): name, line with the name marked, work, title and\n"
                   "                           poet or section; 无出处 when it has none",
                   Source);

}  // namespace mirevo::cli

#include "data/core/refdb.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <unordered_map>

#include "data/core/table_checks.h"

namespace mirevo {
namespace {

std::mutex g_folder_mutex;
std::optional<std::filesystem::path> g_folder;
// Counts the changes of the folder, so that a thread can keep its file paths.
std::atomic<unsigned> g_folder_generation{1};

std::string UriOf(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (unsigned char ch : file.string()) {
    if (ch == '%' || ch == '?' || ch == '#' || ch < 0x21) {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[ch >> 4];
      uri += hex[ch & 15];
    } else {
      uri += static_cast<char>(ch);
    }
  }
  // immutable: the file is never written, so no lock and no journal is used.
  return uri + "?mode=ro&immutable=1";
}

// What identifies the file a connection was opened on: a file replaced or
// rewritten since differs in one of these.
struct FileIdentity {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  long long mtime_ns = 0;
  long long ctime_ns = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
          st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

std::string ErrnoReason(int error) {
  if (error == ENOENT || error == ENOTDIR) return "文件不存在";
  if (error == EACCES || error == EPERM) return "没有读取权限";
  return std::string("无法读取（") + std::strerror(error) + "）";
}

// Looks at the file itself: DataFileError unless it is a regular file.
FileIdentity StatOrThrow(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) throw DataFileError(file, ErrnoReason(errno));
  if (S_ISDIR(st.st_mode)) throw DataFileError(file, "这是一个文件夹，不是数据库文件");
  if (!S_ISREG(st.st_mode)) throw DataFileError(file, "不是普通文件");
  return IdentityOf(st);
}

unsigned Be16(const unsigned char* p) { return (unsigned{p[0]} << 8) | p[1]; }
unsigned long Be32(const unsigned char* p) {
  return (static_cast<unsigned long>(p[0]) << 24) | (static_cast<unsigned long>(p[1]) << 16) |
         (static_cast<unsigned long>(p[2]) << 8) | p[3];
}

// Reads the database header: an empty file, a file that is no database and one cut
// short are said here, since the database engine would take the first for an
// empty database and read the last as far as it goes.
void CheckHeaderOrThrow(const std::filesystem::path& file, off_t size) {
  if (size == 0) throw DataFileError(file, "文件是空的");
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw DataFileError(file, ErrnoReason(errno));
  unsigned char h[100] = {};
  ssize_t got = 0;
  int read_error = 0;
  while (got < 100) {
    const ssize_t n = ::read(fd, h + got, static_cast<std::size_t>(100 - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read_error = errno;
    if (n <= 0) break;
    got += n;
  }
  ::close(fd);
  if (read_error) throw DataFileError(file, ErrnoReason(read_error));
  if (got < 100 || std::memcmp(h, "SQLite format 3", 16) != 0) throw DataFileError(file, "不是数据库文件");
  const unsigned raw_page = Be16(h + 16);
  const unsigned long page = raw_page == 1 ? 65536UL : raw_page;
  if (page < 512 || page > 65536 || (page & (page - 1)) != 0) throw DataFileError(file, "文件已损坏");
  const auto bytes = static_cast<unsigned long long>(size);
  if (bytes % page != 0) throw DataFileError(file, "文件不完整（被截断）");
  // The page count of the header counts when the header says it is current.
  const unsigned long pages = Be32(h + 28);
  if (pages != 0 && Be32(h + 24) == Be32(h + 92) && static_cast<unsigned long long>(pages) * page > bytes)
    throw DataFileError(file, "文件不完整（被截断）");
}

// mirevo_utf8(x): 1 when x is a text of well-formed UTF-8 (the table checks).
void Utf8Function(sqlite3_context* context, int, sqlite3_value** argv) {
  const unsigned char* t = sqlite3_value_text(argv[0]);
  const int n = sqlite3_value_bytes(argv[0]);
  sqlite3_result_int(
      context, t && IsUtf8(std::string_view(reinterpret_cast<const char*>(t), static_cast<std::size_t>(n))) ? 1 : 0);
}

// Opens `file` read-only after the checks above. Throws DataFileError.
sqlite3* OpenOrThrow(const std::filesystem::path& file, off_t size, int threading_flag) {
  CheckHeaderOrThrow(file, size);
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(UriOf(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | threading_flag, nullptr);
  if (rc != SQLITE_OK) {
    const std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    throw DataFileError(file, "无法打开（" + why + "）");
  }
  sqlite3_create_function_v2(db, "mirevo_utf8", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &Utf8Function, nullptr,
                             nullptr, nullptr);
  return db;
}

// The error of the last call on `db`, sorted by its result code: a fault of the
// file as DataFileError, anything else (broken SQL, an interrupted query) as
// DbError.
[[noreturn]] void ThrowSqlError(sqlite3* db, const std::filesystem::path& file) {
  const std::string message = sqlite3_errmsg(db);
  const int primary = sqlite3_extended_errcode(db) & 0xff;
  switch (primary) {
    case SQLITE_NOTADB: throw DataFileError(file, "不是数据库文件");
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT: throw DataFileError(file, "文件已损坏");
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: throw DataFileError(file, "读取出错（" + message + "）");
    default: break;
  }
  throw DbError("数据库错误：" + message);
}

// The tokens of an SQL text, as far as telling the names it uses needs: names
// (bare or quoted, unquoted here), string literals, and single punctuation.
struct SqlToken {
  enum Kind { kName, kQuotedName, kString, kPunct } kind;
  std::string text;  // a name unquoted, a punctuation mark itself
  std::size_t begin = 0, end = 0;
};

bool IsNameByte(unsigned char ch) { return std::isalnum(ch) || ch == '_' || ch == '$' || ch >= 0x80; }

std::vector<SqlToken> SqlTokens(std::string_view sql) {
  std::vector<SqlToken> tokens;
  std::size_t i = 0;
  while (i < sql.size()) {
    const auto ch = static_cast<unsigned char>(sql[i]);
    if (std::isspace(ch)) {
      ++i;
    } else if (sql.substr(i, 2) == "--") {
      while (i < sql.size() && sql[i] != '\n') ++i;
    } else if (sql.substr(i, 2) == "/*") {
      const std::size_t close = sql.find("*/", i + 2);
      i = close == std::string_view::npos ? sql.size() : close + 2;
    } else if (ch == '\'' || ch == '"' || ch == '`' || ch == '[') {
      const char close = ch == '[' ? ']' : static_cast<char>(ch);
      SqlToken token{ch == '\'' ? SqlToken::kString : SqlToken::kQuotedName, "", i, i};
      std::size_t j = i + 1;
      while (j < sql.size()) {
        if (sql[j] == close && close != ']' && j + 1 < sql.size() && sql[j + 1] == close) {
          token.text += close;
          j += 2;
        } else if (sql[j] == close) {
          ++j;
          break;
        } else {
          token.text += sql[j++];
        }
      }
      token.end = j;
      tokens.push_back(std::move(token));
      i = j;
    } else if (IsNameByte(ch)) {
      std::size_t j = i;
      while (j < sql.size() && IsNameByte(static_cast<unsigned char>(sql[j]))) ++j;
      tokens.push_back({SqlToken::kName, std::string(sql.substr(i, j - i)), i, j});
      i = j;
    } else {
      tokens.push_back({SqlToken::kPunct, std::string(1, sql[i]), i, i + 1});
      ++i;
    }
  }
  return tokens;
}

bool IsWord(const SqlToken& token, std::string_view word) {
  return token.kind == SqlToken::kName && token.text.size() == word.size() &&
         strncasecmp(token.text.data(), word.data(), word.size()) == 0;
}
bool IsNameToken(const SqlToken& token) { return token.kind == SqlToken::kName || token.kind == SqlToken::kQuotedName; }
bool IsPunct(const std::vector<SqlToken>& tokens, std::size_t at, char mark) {
  return at < tokens.size() && tokens[at].kind == SqlToken::kPunct && tokens[at].text[0] == mark;
}

// The words that end a table's alias in a from clause.
bool IsClauseWord(const SqlToken& token) {
  for (const char* word :
       {"where", "join",  "inner",  "left",  "right", "full",   "outer",     "cross",  "natural", "on", "using",
        "order", "group", "having", "limit", "union", "except", "intersect", "window", "indexed", "not"})
    if (IsWord(token, word)) return true;
  return false;
}

// The tables a statement names in its from clauses and joins, in order; names of
// table-valued functions and of the statement's own common tables left out.
std::vector<std::string> TablesNamed(const std::vector<SqlToken>& tokens) {
  std::set<std::string> own;  // with x as (...), with x(a, b) as (...)
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (!IsNameToken(tokens[i])) continue;
    std::size_t j = i + 1;
    if (IsPunct(tokens, j, '(')) {
      while (j < tokens.size() && !IsPunct(tokens, j, ')')) ++j;
      ++j;
    }
    if (j + 1 < tokens.size() && IsWord(tokens[j], "as") && IsPunct(tokens, j + 1, '(')) own.insert(tokens[i].text);
  }
  std::vector<std::string> tables;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!IsWord(tokens[i], "from") && !IsWord(tokens[i], "join")) continue;
    std::size_t j = i + 1;
    for (;;) {
      if (j >= tokens.size() || !IsNameToken(tokens[j]) || IsPunct(tokens, j + 1, '(')) break;
      // schema.table: the table is the last part.
      if (IsPunct(tokens, j + 1, '.') && j + 2 < tokens.size() && IsNameToken(tokens[j + 2])) j += 2;
      if (!own.contains(tokens[j].text)) tables.push_back(tokens[j].text);
      ++j;
      if (j < tokens.size() && IsWord(tokens[j], "as")) ++j;
      if (j < tokens.size() && IsNameToken(tokens[j]) && !IsClauseWord(tokens[j])) ++j;  // the alias
      if (!IsPunct(tokens, j, ',')) break;
      ++j;
    }
  }
  return tables;
}

bool TableExists(sqlite3* db, const std::string& table) {
  return sqlite3_table_column_metadata(db, nullptr, table.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr) == SQLITE_OK;
}

bool TableHasColumn(sqlite3* db, const std::string& table, const std::string& column) {
  return sqlite3_table_column_metadata(db, nullptr, table.c_str(), column.c_str(), nullptr, nullptr, nullptr, nullptr,
                                       nullptr) == SQLITE_OK;
}

// Why `sql` failed to prepare with SQLITE_ERROR, when the reason is the file's:
// a table it names that the file lacks, or the column at the place the engine
// stopped that no table of the statement holds. The engine's message is not
// read: the names are checked against the file's schema, and a column is one
// only when the statement prepares past that place with a value in its stead.
// std::nullopt when the SQL itself is at fault.
// `offset` is where the engine stopped (sqlite3_error_offset, -1 if unknown).
std::optional<std::string> MissingFromSchema(sqlite3* db, const std::string& sql, int offset) {
  const std::vector<SqlToken> tokens = SqlTokens(sql);
  const std::vector<std::string> tables = TablesNamed(tokens);
  for (const std::string& table : tables)
    if (!TableExists(db, table)) return "缺少数据表 " + table;

  if (offset < 0) return std::nullopt;
  std::size_t first = 0;
  while (first < tokens.size() && tokens[first].begin < static_cast<std::size_t>(offset)) ++first;
  if (first >= tokens.size() || tokens[first].begin != static_cast<std::size_t>(offset) || !IsNameToken(tokens[first]))
    return std::nullopt;
  // The name there, with its qualifiers: t.x.
  std::vector<std::string> parts = {tokens[first].text};
  std::size_t last = first;
  while (IsPunct(tokens, last + 1, '.') && last + 2 < tokens.size() && IsNameToken(tokens[last + 2])) {
    last += 2;
    parts.push_back(tokens[last].text);
  }
  const std::string& column = parts.back();
  for (const std::string& table : tables) {
    const bool qualifier_fits = parts.size() < 2 || !TableExists(db, parts[parts.size() - 2]) ||
                                strcasecmp(parts[parts.size() - 2].c_str(), table.c_str()) == 0;
    if (qualifier_fits && TableHasColumn(db, table, column)) return std::nullopt;
  }
  // A value in the name's stead: the statement goes past that place when the
  // name was the fault (a word of broken syntax stays broken).
  std::string probe = sql;
  probe.replace(tokens[first].begin, tokens[last].end - tokens[first].begin, "NULL");
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v2(db, probe.c_str(), static_cast<int>(probe.size()), &stmt, nullptr);
  const int probe_offset = rc == SQLITE_OK ? -1 : sqlite3_error_offset(db);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_OK && probe_offset >= 0 && probe_offset <= offset) return std::nullopt;
  std::string shown;
  for (const std::string& part : parts) shown += (shown.empty() ? "" : ".") + part;
  return "数据表缺少列 " + shown;
}

// A statement that failed to prepare: a table or column the file lacks is the
// file's fault (DataFileError), anything else as ThrowSqlError sorts it.
[[noreturn]] void ThrowPrepareError(sqlite3* db, const std::filesystem::path& file, const std::string& sql) {
  if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_ERROR) {
    // The checks make calls of their own: the message and the place are kept first.
    const std::string message = sqlite3_errmsg(db);
    const int offset = sqlite3_error_offset(db);
    if (const std::optional<std::string> missing = MissingFromSchema(db, sql, offset))
      throw DataFileError(file, *missing);
    throw DbError("数据库错误：" + message);
  }
  ThrowSqlError(db, file);
}

std::string Ident(std::string_view name) {
  std::string quoted = "\"";
  for (char ch : name) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

std::string Replaced(std::string text, std::string_view what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// The SQL condition a value of `rule`'s column meets when it is sound.
std::string SoundCondition(const ColumnRule& rule) {
  const std::string c = Ident(rule.column);
  std::string test;
  switch (rule.kind) {
    case ValueKind::kText:
      test = "typeof(" + c + ") = 'text' and mirevo_utf8(" + c + ")";
      if (rule.allowed) {
        std::string list;
        std::string_view rest = rule.allowed;
        for (;;) {
          const std::size_t bar = rest.find('|');
          list += (list.empty() ? "'" : ", '") + Replaced(std::string(rest.substr(0, bar)), "'", "''") + "'";
          if (bar == std::string_view::npos) break;
          rest.remove_prefix(bar + 1);
        }
        test += " and " + c + " in (" + list + ")";
      }
      break;
    case ValueKind::kInteger:
      test = "typeof(" + c + ") = 'integer' and " + c + " between " + std::to_string(rule.min) + " and " +
             std::to_string(rule.max);
      break;
    case ValueKind::kReal:
      test = "typeof(" + c + ") in ('integer', 'real') and " + c + " >= " + std::to_string(rule.min) + " and " + c +
             " < " + std::to_string(rule.max);
      break;
  }
  if (rule.condition) test += " and (" + Replaced(rule.condition, "?", c) + ")";
  // A condition that comes out NULL (datetime of a stray text) is no sound value.
  return "(" + c + " is null or coalesce((" + test + "), 0))";
}

std::string WantedOf(const ColumnRule& rule) {
  switch (rule.kind) {
    case ValueKind::kText:
      if (rule.allowed) return "应为" + Replaced(rule.allowed, "|", "、") + "之一";
      if (rule.condition) return "应为所在年份的“年-月-日 时:分:秒”";
      return "应为文字";
    case ValueKind::kInteger:
      if (rule.condition) return "应为 " + Replaced(Replaced(rule.condition, "? in (", ""), ")", "") + " 之一";
      return "应为 " + std::to_string(rule.min) + "–" + std::to_string(rule.max) + " 之间的整数";
    case ValueKind::kReal:
      return "应为不小于 " + std::to_string(rule.min) + "、小于 " + std::to_string(rule.max) + " 的数";
  }
  return "";
}

// What a stored value is, for a message: a number, a text (cut), or its kind.
std::string ValueShown(sqlite3_stmt* stmt, int col) {
  switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(stmt, col));
    case SQLITE_FLOAT: return FormatReal(sqlite3_column_double(stmt, col));
    case SQLITE_NULL: return "NULL";
    case SQLITE_BLOB: return "二进制数据（BLOB）";
    default: {
      const std::string_view t(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)),
                               static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)));
      if (!IsUtf8(t)) return "不是有效UTF-8的文字";
      std::string shown = "文字“";
      std::size_t chars = 0, at = 0;
      for (; at < t.size() && chars < 20; ++chars) {
        std::size_t n = 1;
        while (at + n < t.size() && (static_cast<unsigned char>(t[at + n]) & 0xC0) == 0x80) ++n;
        at += n;
      }
      return shown + std::string(t.substr(0, at)) + (at < t.size() ? "…”" : "”");
    }
  }
}

// Runs `sql` on `db` (no rows wanted but the first) and calls `row` with it.
template <typename RowFn>
bool FirstRow(sqlite3* db, const std::filesystem::path& file, const std::string& sql, RowFn row) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
    ThrowSqlError(db, file);
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    try {
      ThrowSqlError(db, file);
    } catch (...) {
      sqlite3_finalize(stmt);
      throw;
    }
  }
  try {
    if (rc == SQLITE_ROW) row(stmt);
  } catch (...) {
    sqlite3_finalize(stmt);
    throw;
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_ROW;
}

bool InAllowed(std::string_view value, std::string_view allowed) {
  for (;;) {
    const std::size_t bar = allowed.find('|');
    if (value == allowed.substr(0, bar)) return true;
    if (bar == std::string_view::npos) return false;
    allowed.remove_prefix(bar + 1);
  }
}

// Whether the value in column `col` of the current row meets `rule` (its kind,
// range and allowed values; a further condition is looked at apart).
bool SoundCell(sqlite3_stmt* stmt, int col, const ColumnRule& rule) {
  const int type = sqlite3_column_type(stmt, col);
  if (type == SQLITE_NULL) return true;
  switch (rule.kind) {
    case ValueKind::kText: {
      if (type != SQLITE_TEXT) return false;
      const std::string_view t(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)),
                               static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)));
      return IsUtf8(t) && (!rule.allowed || InAllowed(t, rule.allowed));
    }
    case ValueKind::kInteger: {
      if (type != SQLITE_INTEGER) return false;
      const long long v = sqlite3_column_int64(stmt, col);
      return v >= rule.min && v <= rule.max;
    }
    case ValueKind::kReal: {
      if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return false;
      const double v = sqlite3_column_double(stmt, col);
      return v >= static_cast<double>(rule.min) && v < static_cast<double>(rule.max);
    }
  }
  return false;
}

// One pass over the rows of `table`: whether a value breaks the rule of its
// column. Kinds and ranges are looked at here, a rule's further condition is
// computed by the engine as a column of its own.
bool AnyDamaged(sqlite3* db, const std::filesystem::path& file, const std::string& table,
                const std::vector<const ColumnRule*>& checked) {
  std::string select;
  for (const ColumnRule* rule : checked) {
    select += (select.empty() ? "" : ", ") + Ident(rule->column);
    if (rule->condition) select += ", coalesce((" + Replaced(rule->condition, "?", Ident(rule->column)) + "), 0)";
  }
  const std::string sql = "select " + select + " from " + Ident(table);
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
    ThrowSqlError(db, file);
  bool damaged = false;
  int rc = SQLITE_DONE;
  while (!damaged && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    int col = 0;
    for (const ColumnRule* rule : checked) {
      const bool is_null = sqlite3_column_type(stmt, col) == SQLITE_NULL;
      damaged = !SoundCell(stmt, col, *rule);
      ++col;
      if (rule->condition) {
        damaged = damaged || (!is_null && sqlite3_column_int(stmt, col) == 0);
        ++col;
      }
      if (damaged) break;
    }
  }
  if (!damaged && rc != SQLITE_DONE) {
    try {
      ThrowSqlError(db, file);
    } catch (...) {
      sqlite3_finalize(stmt);
      throw;
    }
  }
  sqlite3_finalize(stmt);
  return damaged;
}

// Checks every value of `table` against the rules of its columns that the table
// has (table_checks.h). Throws DataFileError for the first damaged value.
void CheckTable(sqlite3* db, const std::filesystem::path& file, const std::string& table) {
  const std::span<const ColumnRule> rules = RulesOf(file.filename().string(), table);
  if (rules.empty()) return;
  std::set<std::string, std::less<>> present;
  FirstRow(db, file,
           "select group_concat(name, char(1)) from pragma_table_info(" + Replaced(Ident(table), "\"", "'") + ")",
           [&](sqlite3_stmt* stmt) {
             const unsigned char* t = sqlite3_column_text(stmt, 0);
             std::string_view names = t ? reinterpret_cast<const char*>(t) : "";
             while (!names.empty()) {
               const std::size_t sep = names.find('\1');
               std::string name(names.substr(0, sep));
               for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
               present.insert(std::move(name));
               if (sep == std::string_view::npos) break;
               names.remove_prefix(sep + 1);
             }
           });
  std::vector<const ColumnRule*> checked;
  for (const ColumnRule& rule : rules) {
    std::string lower = rule.column;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // A missing column is said by the query that asks for it.
    if (!present.contains(lower)) continue;
    // A condition naming another column needs that column too.
    if (rule.condition && std::string_view(rule.condition).find("YearA") != std::string_view::npos &&
        !present.contains("yeara"))
      continue;
    checked.push_back(&rule);
  }
  if (checked.empty()) return;
  if (!AnyDamaged(db, file, table, checked)) return;
  // Damaged: find the column and the value to name.
  const std::string from = " from " + Ident(table) + " where not (";
  for (const ColumnRule* rule : checked) {
    std::optional<DataFileError> error;
    FirstRow(db, file, "select " + Ident(rule->column) + from + SoundCondition(*rule) + ") limit 1",
             [&](sqlite3_stmt* stmt) {
               error = DamagedValue(file, table, rule->column, ValueShown(stmt, 0), WantedOf(*rule));
             });
    if (error) throw *error;
  }
  throw DataFileError(file, "数据表 " + table + " 有损坏的值");
}

}  // namespace

// The tables a statement reads, as the engine names them while preparing it,
// and the tables of this connection already checked.
struct TableGuard {
  std::mutex mutex;                    // a prepare and the checks it leads to run one at a time
  std::atomic<bool> listening{false};  // only while this connection's own prepare runs
  std::vector<std::string> read;
  std::set<std::string> checked;

  static int Authorize(void* self, int action, const char* table, const char*, const char*, const char*) {
    auto* guard = static_cast<TableGuard*>(self);
    if (guard->listening && action == SQLITE_READ && table && *table) guard->read.emplace_back(table);
    return SQLITE_OK;
  }
  void Attach(sqlite3* db) { sqlite3_set_authorizer(db, &TableGuard::Authorize, this); }

  // Prepares `sql` on `db` and checks each table it reads that was not checked.
  sqlite3_stmt* Prepare(sqlite3* db, const std::filesystem::path& file, const std::string& sql, unsigned flags) {
    std::lock_guard lock(mutex);
    read.clear();
    listening = true;
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), flags, &stmt, nullptr);
    listening = false;
    if (rc != SQLITE_OK) ThrowPrepareError(db, file, sql);
    if (!stmt) throw DbError("数据库错误：SQL 语句为空");
    try {
      for (const std::string& table : read) {
        if (checked.contains(table)) continue;
        CheckTable(db, file, table);
        checked.insert(table);
      }
    } catch (...) {
      sqlite3_finalize(stmt);
      throw;
    }
    return stmt;
  }
};

BoundSql& BoundSql::operator+=(const BoundSql& more) {
  text += more.text;
  params.insert(params.end(), more.params.begin(), more.params.end());
  return *this;
}

BoundSql Bound(SqlValue value) { return BoundSql(Gbk::Ascii("?"), {std::move(value)}); }

DataFileError DamagedValue(const std::filesystem::path& file, std::string_view table, std::string_view column,
                           const std::string& value, const std::string& wanted) {
  return DataFileError(file, "数据表 " + std::string(table) + " 的列 " + std::string(column) + " 有损坏的值：" + value +
                                 "（" + wanted + "）");
}

DataFileError::DataFileError(const std::filesystem::path& file, const std::string& reason)
    : DbError("无法读取数据库文件 " + file.string() + "：" + reason), file_(file), reason_(reason) {}

int CheckedStrokeCount(long long strokes, const std::filesystem::path& file) {
  if (strokes < 0 || strokes > kMaxStrokeCount)
    throw DataFileError(file, "笔画数 " + std::to_string(strokes) + " 不在 0–200 之内，数据已损坏");
  return static_cast<int>(strokes);
}

const char* FileNameOf(RefDb db) {
  switch (db) {
    case RefDb::Dazezed: return "Dazezed.dll";
    case RefDb::KelFile: return "KelFile.dll";
    case RefDb::KelBirth: return "KelBirth.dll";
    case RefDb::Dream: return "dream.dll";
    case RefDb::Tgcode: return "Tgcode.dll";
  }
  return "";
}

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path();
  return exe.parent_path();
}

std::filesystem::path DataFolder() {
  std::lock_guard lock(g_folder_mutex);
  if (!g_folder) g_folder = ExecutableFolder();
  return *g_folder;
}

void SetDataFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(g_folder_mutex);
  g_folder = folder;
  ++g_folder_generation;
}

std::filesystem::path PathOf(RefDb db) { return DataFolder() / FileNameOf(db); }

int ResultSet::Column(std::string_view name) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].size() == name.size() && strncasecmp(columns_[i].data(), name.data(), name.size()) == 0)
      return static_cast<int>(i);
  return -1;
}

int ResultSet::RequiredColumn(std::string_view name) const {
  const int col = Column(name);
  if (col < 0) {
    if (file_.empty()) throw DbError("数据库错误：缺少列 " + std::string(name));
    throw DataFileError(file_, "数据表缺少列 " + std::string(name));
  }
  return col;
}

const ResultSet::Cell* ResultSet::At(int row, int col) const {
  if (row < 0 || row >= RowCount() || col < 0 || col >= ColumnCount()) return nullptr;
  return &rows_[row][col];
}

bool ResultSet::IsNull(int row, int col) const {
  const Cell* c = At(row, col);
  return !c || c->kind == Cell::kNull;
}

void ResultSet::Damaged(int col, const Cell& cell, const char* wanted) const {
  const std::string& origin = origins_[static_cast<std::size_t>(col)];
  const std::size_t dot = origin.find('.');
  const std::string table = dot == std::string::npos ? std::string("（查询结果）") : origin.substr(0, dot);
  const std::string column = dot == std::string::npos ? origin : origin.substr(dot + 1);
  std::string value;
  switch (cell.kind) {
    case Cell::kBlob: value = "二进制数据（BLOB）"; break;
    case Cell::kReal: value = FormatReal(cell.r); break;
    case Cell::kInt: value = std::to_string(cell.i); break;
    case Cell::kText:
      value = IsUtf8(cell.text) ? "文字“" + cell.text.substr(0, 60) + "”" : "不是有效UTF-8的文字";
      break;
    case Cell::kNull: value = "NULL"; break;
  }
  if (file_.empty()) throw DbError("数据库错误：列 " + origin + " 的值" + value + wanted);
  throw DamagedValue(file_, table, column, value, wanted);
}

Gbk ResultSet::Text(int row, int col) const {
  const Cell* c = At(row, col);
  if (!c) return Gbk();
  switch (c->kind) {
    case Cell::kNull: return Gbk();
    case Cell::kInt: return Gbk::Number(c->i);
    case Cell::kReal: return Gbk(FormatReal(c->r));
    case Cell::kBlob: Damaged(col, *c, "应为文字");
    case Cell::kText:
      if (!IsUtf8(c->text)) Damaged(col, *c, "应为UTF-8文字");
      try {
        return Gbk::FromUtf8(c->text);
      } catch (const GbkError&) {
        Damaged(col, *c, "含有GBK无法表示的字");
      }
  }
  return Gbk();
}

long long ResultSet::Int(int row, int col) const {
  const Cell* c = At(row, col);
  if (!c) return 0;
  switch (c->kind) {
    case Cell::kNull: return 0;
    case Cell::kInt: return c->i;
    case Cell::kReal:
      // A whole number stored as a real reads; a fraction would be cut.
      if (std::isfinite(c->r) && c->r == std::trunc(c->r) && std::fabs(c->r) < 9e15)
        return static_cast<long long>(c->r);
      Damaged(col, *c, "应为整数");
    case Cell::kText:
    case Cell::kBlob: Damaged(col, *c, "应为整数");
  }
  return 0;
}

double ResultSet::Real(int row, int col) const {
  const Cell* c = At(row, col);
  if (!c) return 0;
  switch (c->kind) {
    case Cell::kNull: return 0;
    case Cell::kInt: return static_cast<double>(c->i);
    case Cell::kReal:
      if (!std::isfinite(c->r)) Damaged(col, *c, "应为数");
      return c->r;
    case Cell::kText:
    case Cell::kBlob: Damaged(col, *c, "应为数");
  }
  return 0;
}

Connection::Connection(RefDb db) { Open(PathOf(db)); }
Connection::Connection(const std::filesystem::path& file) { Open(file); }

void Connection::Open(const std::filesystem::path& file) {
  file_ = file;
  try {
    const FileIdentity id = StatOrThrow(file);
    db_ = OpenOrThrow(file, id.size, SQLITE_OPEN_FULLMUTEX);
    guard_ = std::make_unique<TableGuard>();
    guard_->Attach(db_);
  } catch (const DataFileError& e) {
    open_error_ = e.what();
    open_fault_ = e;
  }
}

Connection::~Connection() {
  if (db_) sqlite3_close_v2(db_);
}

void Connection::Interrupt() {
  if (db_) sqlite3_interrupt(db_);
}

// Binds `params` to the placeholders of `stmt` in order (clearing what an earlier
// run bound). DbError when their number differs from the placeholders'.
static void BindParams(sqlite3* db, sqlite3_stmt* stmt, const SqlParams& params, const std::filesystem::path& file) {
  sqlite3_clear_bindings(stmt);
  const int wanted = sqlite3_bind_parameter_count(stmt);
  if (wanted != static_cast<int>(params.size()))
    throw DbError("数据库错误：SQL 语句要 " + std::to_string(wanted) + " 个值，给了 " + std::to_string(params.size()) +
                  " 个");
  for (int i = 0; i < wanted; ++i) {
    const SqlValue& value = params[static_cast<std::size_t>(i)];
    int rc = SQLITE_OK;
    if (const auto* whole = std::get_if<long long>(&value)) {
      rc = sqlite3_bind_int64(stmt, i + 1, *whole);
    } else if (const auto* real = std::get_if<double>(&value)) {
      rc = sqlite3_bind_double(stmt, i + 1, *real);
    } else {
      const std::string utf8 = std::get<Gbk>(value).ToUtf8();
      rc = sqlite3_bind_text64(stmt, i + 1, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (rc != SQLITE_OK) ThrowSqlError(db, file);
  }
}

// Steps `stmt` to its end and keeps every row; resets the statement either way.
struct RowReader {
  static ResultSet Read(sqlite3* db, sqlite3_stmt* stmt, const std::filesystem::path& file);
};

ResultSet RowReader::Read(sqlite3* db, sqlite3_stmt* stmt, const std::filesystem::path& file) {
  ResultSet result;
  result.file_ = file;
  const int n = sqlite3_column_count(stmt);
  result.columns_.reserve(static_cast<std::size_t>(n));
  result.origins_.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    result.columns_.emplace_back(sqlite3_column_name(stmt, i));
    const char* table = sqlite3_column_table_name(stmt, i);
    const char* column = sqlite3_column_origin_name(stmt, i);
    result.origins_.push_back(table && column ? std::string(table) + "." + column : result.columns_.back());
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::vector<ResultSet::Cell> row(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      ResultSet::Cell& c = row[static_cast<std::size_t>(i)];
      switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
          c.kind = ResultSet::Cell::kInt;
          c.i = sqlite3_column_int64(stmt, i);
          break;
        case SQLITE_FLOAT:
          c.kind = ResultSet::Cell::kReal;
          c.r = sqlite3_column_double(stmt, i);
          break;
        case SQLITE_NULL: break;
        case SQLITE_BLOB: c.kind = ResultSet::Cell::kBlob; break;
        default: {
          c.kind = ResultSet::Cell::kText;
          const unsigned char* t = sqlite3_column_text(stmt, i);
          c.text.assign(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
        }
      }
    }
    result.rows_.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) {
    // The step's error code is kept by the connection until the reset.
    try {
      ThrowSqlError(db, file);
    } catch (...) {
      sqlite3_reset(stmt);
      throw;
    }
  }
  sqlite3_reset(stmt);
  return result;
}

ResultSet Connection::Run(const Gbk& sql, const SqlParams& params) {
  if (!db_) {
    if (open_fault_) throw *open_fault_;
    throw DbError(open_error_);
  }
  sqlite3_stmt* stmt = guard_->Prepare(db_, file_, sql.ToUtf8(), 0);
  try {
    BindParams(db_, stmt, params, file_);
    ResultSet result = RowReader::Read(db_, stmt, file_);
    sqlite3_finalize(stmt);
    return result;
  } catch (...) {
    sqlite3_finalize(stmt);
    throw;
  }
}

void Query::AddLine(const BoundSql& line) {
  if (!sql_.empty()) sql_ += Gbk::Ascii("\n");
  sql_ += line.text;
  params_.insert(params_.end(), line.params.begin(), line.params.end());
}

void Query::Open() {
  result_.reset();
  result_ = connection_->Run(sql_, params_);
}

const ResultSet& Query::Result() const {
  static const ResultSet kEmpty;
  return result_ ? *result_ : kEmpty;
}

namespace {

// One thread's connection to one file with its prepared statements.
class CachedConnection {
 public:
  CachedConnection(const std::filesystem::path& file, const FileIdentity& id)
      : id_(id), db_(OpenOrThrow(file, id.size, SQLITE_OPEN_NOMUTEX)) {
    guard_.Attach(db_);
  }
  ~CachedConnection() {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close_v2(db_);
  }
  CachedConnection(const CachedConnection&) = delete;
  CachedConnection& operator=(const CachedConnection&) = delete;

  const FileIdentity& identity() const { return id_; }

  // `sql` is the GBK text of the statement, the key of its prepared form; its
  // values are bound afresh on every run.
  ResultSet Run(const Gbk& sql, const SqlParams& params, const std::filesystem::path& file) {
    auto it = statements_.find(sql.bytes());
    if (it == statements_.end()) {
      // The values are bound, so the texts repeat; a session that still asks
      // very many different texts (the runs' candidate queries differ in their
      // shape) starts the cache again past the bound.
      if (statements_.size() >= kMaxStatements) {
        for (auto& [text, stmt] : statements_) sqlite3_finalize(stmt);
        statements_.clear();
      }
      sqlite3_stmt* stmt = guard_.Prepare(db_, file, sql.ToUtf8(), SQLITE_PREPARE_PERSISTENT);
      it = statements_.emplace(sql.bytes(), stmt).first;
    }
    BindParams(db_, it->second, params, file);
    return RowReader::Read(db_, it->second, file);
  }

 private:
  static constexpr std::size_t kMaxStatements = 4096;
  FileIdentity id_;
  sqlite3* db_;
  TableGuard guard_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

// The connections of this thread, by file path; closed when the thread ends.
thread_local std::unordered_map<std::string, std::unique_ptr<CachedConnection>> t_connections;
thread_local std::vector<RecordedQuery>* t_recording = nullptr;

}  // namespace

void RecordOneShotQueries(std::vector<RecordedQuery>* into) { t_recording = into; }

ResultSet RunOneShot(const std::filesystem::path& file, const Gbk& sql, const SqlParams& params) {
  const FileIdentity id = StatOrThrow(file);
  std::unique_ptr<CachedConnection>& slot = t_connections[file.native()];
  if (slot && !(slot->identity() == id)) slot.reset();  // replaced or rewritten: start afresh
  if (!slot) slot = std::make_unique<CachedConnection>(file, id);
  if (t_recording) t_recording->push_back({file, sql.ToUtf8(), params});
  return slot->Run(sql, params, file);
}

ResultSet RunOneShot(RefDb db, const Gbk& sql, const SqlParams& params) {
  // The paths of the five files, kept by the thread until the folder changes.
  thread_local unsigned generation = 0;
  thread_local std::filesystem::path paths[5];
  const unsigned now = g_folder_generation.load(std::memory_order_acquire);
  if (generation != now) {
    for (RefDb each : {RefDb::Dazezed, RefDb::KelFile, RefDb::KelBirth, RefDb::Dream, RefDb::Tgcode})
      paths[static_cast<int>(each)] = PathOf(each);
    generation = now;
  }
  return RunOneShot(paths[static_cast<int>(db)], sql, params);
}

}  // namespace mirevo

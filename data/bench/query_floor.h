// The floor of a piece of work made of lookups: the same questions, asked on
// connections that are already open with statements prepared beforehand, each
// stepped to its end and every value read, with nothing else around them. A
// benchmark records the lookups of one run (RecordOneShotQueries), builds a
// QueryFloor from them and times Replay() beside the real work.
#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "data/core/refdb.h"

namespace mirevo::bench {

// Binds `params` to the placeholders of `stmt` in order, as the data layer does.
inline void BindValues(sqlite3_stmt* stmt, const SqlParams& params) {
  for (std::size_t i = 0; i < params.size(); ++i) {
    const int at = static_cast<int>(i) + 1;
    if (const auto* whole = std::get_if<long long>(&params[i])) {
      sqlite3_bind_int64(stmt, at, *whole);
    } else if (const auto* real = std::get_if<double>(&params[i])) {
      sqlite3_bind_double(stmt, at, *real);
    } else {
      const std::string utf8 = std::get<Gbk>(params[i]).ToUtf8();
      sqlite3_bind_text64(stmt, at, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
  }
}

class QueryFloor {
 public:
  explicit QueryFloor(const std::vector<RecordedQuery>& queries) {
    for (const RecordedQuery& q : queries) {
      sqlite3*& db = connections_[q.file.native()];
      if (!db) {
        const std::string uri = "file:" + q.file.string() + "?mode=ro&immutable=1";
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
          Fail(q.file.string());
      }
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v3(db, q.sql.c_str(), static_cast<int>(q.sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                             nullptr) != SQLITE_OK)
        Fail(q.sql);
      // The values are bound once: a replay asks each question as it was asked.
      BindValues(stmt, q.params);
      statements_.push_back(stmt);
    }
  }
  ~QueryFloor() {
    for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
    for (auto& [file, db] : connections_) sqlite3_close_v2(db);
  }
  QueryFloor(const QueryFloor&) = delete;
  QueryFloor& operator=(const QueryFloor&) = delete;

  std::size_t size() const { return statements_.size(); }

  // Runs every question once; returns the bytes read, so that nothing is skipped.
  std::size_t Replay() const {
    std::size_t bytes = 0;
    for (sqlite3_stmt* s : statements_) {
      const int n = sqlite3_column_count(s);
      while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < n; ++i) {
          if (sqlite3_column_type(s, i) == SQLITE_TEXT) sqlite3_column_text(s, i);
          bytes += static_cast<std::size_t>(sqlite3_column_bytes(s, i)) + 1;
        }
      sqlite3_reset(s);
    }
    return bytes;
  }

 private:
  [[noreturn]] static void Fail(const std::string& what) {
    std::fprintf(stderr, "query floor: cannot prepare %s\n", what.c_str());
    std::abort();
  }
  std::map<std::string, sqlite3*> connections_;
  std::vector<sqlite3_stmt*> statements_;
};

}  // namespace mirevo::bench

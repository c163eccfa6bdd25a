#pragma once

#include <string>
#include <utility>
#include <vector>

#include "assets/LevelRecords.h"

namespace Vantor {

/// Parameters of one log record, in the order they are posted.
using LogCollectorParameters = RecordMap<std::string, std::string>;

/// The log collector: posts one record of a type with its string parameters and a category ("User").
/// The online layer's HttpLogCollector posts each record to the log collector server (the category as its
/// first cause); MemoryLogCollector keeps them in memory, where nothing is posted (tests, the level check).
class ILogCollector {
 public:
  virtual ~ILogCollector() = default;
  virtual void SendHttpLog(const std::string& type, const LogCollectorParameters& parameters,
                           const std::string& category) = 0;
};

/// Keeps every record it is given, in order.
class MemoryLogCollector final : public ILogCollector {
 public:
  struct Record {
    std::string type;
    LogCollectorParameters parameters;
    std::string category;
    bool operator==(const Record&) const = default;
  };

  void SendHttpLog(const std::string& type, const LogCollectorParameters& parameters,
                   const std::string& category) override {
    records_.push_back(Record{type, parameters, category});
  }

  const std::vector<Record>& records() const { return records_; }
  void Clear() { records_.clear(); }

 private:
  std::vector<Record> records_;
};

}  // namespace Vantor

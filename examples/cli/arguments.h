// The words after a command: its operands, and flags that each take one value.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cli {

// A command takes the flags that it knows and then calls ExpectNoOtherFlags. Whatever is wrong
// throws a Failure.
class Arguments {
 public:
  explicit Arguments(std::span<const std::wstring> words);

  // At least one.
  const std::vector<std::wstring>& Operands(const std::wstring& what) const;
  const std::wstring& OnlyOperand(const std::wstring& what) const;

  std::optional<std::wstring> TakeText(const std::wstring& flag);
  std::wstring TakeRequiredText(const std::wstring& flag);

  // `form` shows the numbers and what separates them, as in "WxH"; any in brackets may be left out.
  // Empty when the flag was not given.
  std::vector<int> TakeIntegers(const std::wstring& flag, const std::wstring& form, int least);
  std::vector<std::int64_t> TakeMicroseconds(const std::wstring& flag, const std::wstring& form);

  void ExpectNoOtherFlags() const;

 private:
  std::vector<double> TakeNumbers(const std::wstring& flag, const std::wstring& form,
                                  const std::wstring& number);

  std::vector<std::wstring> operands_;
  std::map<std::wstring, std::wstring> flags_;
};

[[noreturn]] void RefuseUsage(const std::wstring& problem);

}  // namespace cli

// A weighted sum written as text, so that a test can state an order of addition independently of
// the types that the kernels use for it.
//
// A digit is the product of that tap's sample and weight. Terms are added from left to right, and
// round brackets group them: "(03)(12)". Square brackets add the weights first, and apply them to
// the sample of their first tap: "[012]3".
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace test {

// Consumes `text` up to its end or to the bracket that closes the current group.
template <class Real, class Weights, class Sample>
Real ConsumeGroup(std::string_view& text, const Weights& weights, const Sample& sample) {
  const auto take = [&] {
    const char next = text.empty() ? ')' : text.front();
    text.remove_prefix(text.empty() ? 0 : 1);
    return next;
  };
  std::optional<Real> sum;
  for (char next = take(); next != ')'; next = take()) {
    Real term;
    if (next == '(') {
      term = ConsumeGroup<Real>(text, weights, sample);
    } else if (next == '[') {
      const int first = take() - '0';
      Real weight = weights[first];
      while ((next = take()) != ']') weight += weights[next - '0'];
      term = static_cast<Real>(sample(first)) * weight;
    } else {
      term = static_cast<Real>(sample(next - '0')) * weights[next - '0'];
    }
    sum = sum ? *sum + term : term;
  }
  return *sum;
}

template <class Weights, class Sample>
auto Evaluate(std::string_view formula, const Weights& weights, const Sample& sample) {
  return ConsumeGroup<typename Weights::value_type>(formula, weights, sample);
}

}  // namespace test

#pragma once

// Names each row of a GoogleTest table by its member `name`, so that the
// test of a row, and its failure, say which case it is:
//   INSTANTIATE_TEST_SUITE_P(Fields, NumberFieldEnterTest, testing::ValuesIn(kEnters), rowName);

#include <gtest/gtest.h>

#include <string>

inline constexpr struct RowName {
  template <typename Row>
  std::string operator()(const testing::TestParamInfo<Row>& row) const {
    return std::string(row.param.name);
  }
} rowName;

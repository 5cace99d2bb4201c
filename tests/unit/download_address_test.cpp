// The address of the download page: host and version digits joined as they are.

#include <gtest/gtest.h>

#include <string>

#include "launch/launch.h"

namespace {

const QString kPage = QStringLiteral("/tavorin_download.html?version=");

TEST(DownloadAddressTest, ThisVersionAsksForVersion211OnTheConfiguredHost) {
  const QString address = launch::downloadAddress();
  const QString host = QStringLiteral(TAVORIN_DOWNLOAD_HOST);
  ASSERT_FALSE(host.isEmpty());
  EXPECT_EQ(address, QStringLiteral("http://") + host + kPage + QStringLiteral("211"));
}

struct Joining {
  const char* host;
  int major, minor, revision;
  const char* digits;
};
void PrintTo(const Joining& c, std::ostream* os) {
  *os << c.major << "." << c.minor << "." << c.revision << " on " << c.host;
}

class DownloadAddressJoinTest : public testing::TestWithParam<Joining> {};

// Plain decimal text without separators, filling or leading zeros.
TEST_P(DownloadAddressJoinTest, JoinsTheNumbersWithoutSeparators) {
  const Joining& c = GetParam();
  EXPECT_EQ(
      launch::downloadAddress(QString::fromUtf8(c.host), c.major, c.minor, c.revision),
      QStringLiteral("http://") + QString::fromUtf8(c.host) + kPage + QString::fromUtf8(c.digits));
}

INSTANTIATE_TEST_SUITE_P(Versions, DownloadAddressJoinTest,
                         testing::Values(Joining{"www.example.org", 2, 1, 1, "211"},
                                         Joining{"www.example.org", 0, 0, 0, "000"},
                                         Joining{"www.example.org", 10, 0, 5, "1005"},
                                         Joining{"www.example.org", 1, 12, 30, "11230"},
                                         Joining{"www.example.org", 0, 10, 0, "0100"},
                                         Joining{"www.example.org", 3, 0, 100, "30100"},
                                         Joining{"downloads.example.net:8080", 2, 1, 1, "211"}),
                         [](const testing::TestParamInfo<Joining>& tested) {
                           const Joining& c = tested.param;
                           return "V" + std::to_string(c.major) + "_" + std::to_string(c.minor) +
                                  "_" + std::to_string(c.revision) + "_on" +
                                  std::to_string(tested.index);
                         });

}  // namespace

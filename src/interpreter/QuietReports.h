#pragma once
// Lookups whose misses are expected: no error box while it lives.
#include "interpreter/ScreenReports.h"

namespace remont {

class QuietReports {
 public:
  explicit QuietReports(ScreenReports& reports) : Reports(reports), Was(reports.ReportsErrors()) {
    reports.SetReportErrors(false);
  }
  ~QuietReports() { Reports.SetReportErrors(Was); }
  QuietReports(const QuietReports&) = delete;
  QuietReports& operator=(const QuietReports&) = delete;

 private:
  ScreenReports& Reports;
  bool Was;
};

}  // namespace remont

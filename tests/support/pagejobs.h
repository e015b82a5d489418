#pragma once
// Page jobs as their golden files hold them: per job the settings that shape
// the paper, then the text of every page by row and, where the text alone
// would mislead, the runs placed on it with their styles.

#include "platform/print/textpage.h"

#include <QStringList>

#include <vector>

// When the run list of each page follows its text: only when a job holds
// compressed runs (which cover fewer cells than they have characters, so
// the text seems to overlap), or always (styles such as bold and expanded
// are part of what is checked).
enum class RunListing { WhenCompressed, Always };

QStringList describePageJobs(const std::vector<print::TextPageJob> &jobs, RunListing runs = RunListing::WhenCompressed);

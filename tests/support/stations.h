#pragma once
// Several stations working on one database at once, each a process of its
// own as on separate machines: the test program is started again once per
// station, with a filter that picks the station's test. The stations start
// their work together and each reports the numbers it received.

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace stations {

// In the test: runs one station per name on `database`, lets them start
// together and answers the numbers each reported, by name. A station that
// does not finish well fails the test.
std::map<QString, std::vector<int>> run(const QString &filter, const QString &database, const QStringList &names);

// In a station: whether this process is one, its name and its database.
bool inStation();
QString name();
QString database();
// Says the station is ready and waits for all to be; false on a time-out.
bool startTogether();
void report(const std::vector<int> &numbers);

}  // namespace stations

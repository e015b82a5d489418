#pragma once
// The one place that knows where the suite's files live. The original used
// fixed Windows folders; here everything hangs off one root folder, taken
// from the environment variable GOLM_ROOT (default /opt/golm) on every call,
// so tests can point it at a temporary folder.

#include <QString>

namespace paths {

// $GOLM_ROOT, or /opt/golm when it is unset or empty.
QString root();
// The install folder, where every program of the suite sits ("beside the
// program"): the root itself.
QString installDir();
// Machine-wide settings: $GOLM_ROOT/etc.
QString etcDir();
// Machine-wide settings file, $GOLM_ROOT/etc/Conf.ini, in whatever case the
// file on disk has; "Conf.ini" when none exists yet.
QString confIni();
// The PDV program's settings file: $GOLM_ROOT/frente/CONF.INI.
QString frenteConfIni();
// Log folder beside the programs: $GOLM_ROOT/Logs.
QString logsDir();
// The company list of a multi-company install: $GOLM_ROOT/multiemp.db.
QString multiempDb();
// Owner-only file holding the database password: $GOLM_ROOT/etc/secrets.ini.
QString secretsIni();
// Commands of the outside programs: $GOLM_ROOT/etc/programs.ini.
QString programsIni();
// PIX settings of the installation (provider URLs, trusted authorities):
// $GOLM_ROOT/etc/pix.ini.
QString pixIni();
// A file or folder in the install folder; `relativePath` may hold several
// components ("Logs/dav.log"), each matched case-insensitively.
QString besideProgram(const QString &relativePath);

// A path the suite stores in Windows form ("C:\\GOLM\\IMG\\10.jpg") on this
// machine: drive X is the folder $GOLM_ROOT/drives/x (the installation links
// it to where that drive's files are), the components matched
// case-insensitively. Empty for a path without a drive letter or one that
// climbs above the drive ("..").
QString fromWindowsPath(const QString &windowsPath);

// `relativePath` under `dir`, each component spelt as it exists on disk when
// a case-insensitive match exists (an exact match wins), else as given.
// The original names some files in two spellings ("Conf.ini", "CONF.INI").
QString findCaseInsensitive(const QString &dir, const QString &relativePath);

}  // namespace paths

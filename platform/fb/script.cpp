#include "platform/fb/script.h"

#include "platform/fb/error.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QFile>
#include <QRegularExpression>

namespace fb {

namespace {

// Collects one statement's text while the script is scanned.
class Splitter {
public:
    explicit Splitter(const QString &script) : s_(script) {}

    std::vector<ScriptStatement> run()
    {
        const qsizetype n = s_.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = s_[i];
            const QChar next = i + 1 < n ? s_[i + 1] : QChar();
            if (c == u'-' && next == u'-') {
                i = skipComment(i, s_.indexOf(u'\n', i), 0);
            } else if (c == u'/' && next == u'*') {
                i = skipComment(i, s_.indexOf(QLatin1String("*/"), i + 2), 2);
            } else if (c == u'\'' || c == u'"') {
                i = takeQuoted(i, c);
            } else if (QStringView(s_).sliced(i).startsWith(term_)) {
                finish();
                i += term_.size();
            } else {
                take(i, i + 1);
                ++i;
            }
        }
        finish();
        return std::move(out_);
    }

private:
    // A comment from `begin` to `end` (exclusive of `tail` closing chars) counts
    // as a space; it may span lines.
    qsizetype skipComment(qsizetype begin, qsizetype found, qsizetype tail)
    {
        const qsizetype end = found < 0 ? s_.size() : found + tail;
        line_ += static_cast<int>(QStringView(s_).sliced(begin, end - begin).count(u'\n'));
        code_ += u' ';
        return end;
    }

    // A quoted text or identifier; a doubled quote stands for itself.
    qsizetype takeQuoted(qsizetype begin, QChar quote)
    {
        qsizetype j = begin + 1;
        for (;;) {
            const qsizetype k = s_.indexOf(quote, j);
            if (k < 0) {
                j = s_.size();
                break;
            }
            if (k + 1 < s_.size() && s_[k + 1] == quote) {
                j = k + 2;
                continue;
            }
            j = k + 1;
            break;
        }
        take(begin, j);
        return j;
    }

    void take(qsizetype begin, qsizetype end)
    {
        const QStringView part = QStringView(s_).sliced(begin, end - begin);
        if (startLine_ == 0 && !part.trimmed().isEmpty()) startLine_ = line_;
        line_ += static_cast<int>(part.count(u'\n'));
        code_ += part;
    }

    void finish()
    {
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QString sql = code_.trimmed();
        if (!sql.isEmpty()) {
            const QRegularExpressionMatch m = setTerm.match(sql);
            if (m.hasMatch())
                term_ = m.captured(1);
            else
                out_.push_back({sql, startLine_});
        }
        code_.clear();
        startLine_ = 0;
    }

    const QString &s_;
    QString term_ = QStringLiteral(";");
    QString code_;
    int line_ = 1;
    int startLine_ = 0;
    std::vector<ScriptStatement> out_;
};

// isql commands that have no meaning to the server.
bool isClientSetting(const QString &words)
{
    static const QRegularExpression setting(
        QStringLiteral("^SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL|ECHO|BAIL|WARNINGS|WNG|LIST|COUNT|STATS|PLAN|"
                       "PLANONLY|HEADING|BLOBDISPLAY|ROWCOUNT|WIDTH|SQLDA_DISPLAY)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return setting.match(words).hasMatch();
}

const QRegularExpression &commitWords()
{
    static const QRegularExpression words(QStringLiteral("^COMMIT(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
    return words;
}

const QRegularExpression &rollbackWords()
{
    static const QRegularExpression words(QStringLiteral("^ROLLBACK(\\s+WORK)?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words;
}

void restart(Transaction &tx, bool commit)
{
    if (commit)
        tx.commit();
    else
        tx.rollback();
    tx.start();
}

}  // namespace

std::vector<ScriptStatement> splitScript(const QString &script) { return Splitter(script).run(); }

QString readScriptFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throwUsage(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()));
    return QString::fromUtf8(f.readAll());
}

void runScript(Database &db, const QString &script)
{
    Transaction tx(db, TxOptions::snapshot());
    for (const ScriptStatement &s : splitScript(script)) {
        try {
            const QString words = s.sql.simplified();
            const bool isCommit = commitWords().match(words).hasMatch();
            if (isCommit || rollbackWords().match(words).hasMatch()) {
                restart(tx, isCommit);
                continue;
            }
            if (isClientSetting(words)) continue;
            Statement st(tx, s.sql);
            st.execute(tx);
            if (st.isDdl()) restart(tx, true);
        } catch (const Error &e) {
            throw e.withContext(QStringLiteral("line %1").arg(s.line));
        }
    }
    tx.commit();
}

int runEachStatementAlone(Database &db, const QString &script, const TxOptions &options)
{
    int succeeded = 0;
    for (const ScriptStatement &s : splitScript(script)) {
        const QString words = s.sql.simplified();
        if (commitWords().match(words).hasMatch() || rollbackWords().match(words).hasMatch() || isClientSetting(words))
            continue;
        try {
            Transaction tx(db, options);
            Statement st(tx, s.sql);
            st.execute(tx);
            tx.commit();
            ++succeeded;
        } catch (const Error &) {
            // Already applied, or not applicable to this database: the next one runs.
        }
    }
    return succeeded;
}

Database createDatabaseFromScripts(const ConnectParams &params, const QStringList &sqlFiles,
                                   const CreateOptions &options)
{
    QStringList scripts;
    for (const QString &file : sqlFiles) scripts.push_back(readScriptFile(file));
    Database db = Database::create(params, options);
    for (qsizetype i = 0; i < scripts.size(); ++i) {
        try {
            runScript(db, scripts[i]);
        } catch (const Error &e) {
            // The script's error is the one to report; a database that cannot
            // be dropped is only a file left behind.
            try {
                db.drop();
            } catch (const Error &) {
            }
            throw e.withContext(sqlFiles[i]);
        }
    }
    return db;
}

}  // namespace fb

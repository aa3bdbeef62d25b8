#include "StandinMultipress.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <cstdio>

// Prints one line and flushes, so a supervising script sees each request at once.
static void printLine(const QString& line)
{
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback stand-in for the MultiPress connector."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"),
                      QStringLiteral("Port on 127.0.0.1 (default 8081; 0 picks a free one)."),
                      QStringLiteral("port"), QStringLiteral("8081")});
    parser.addOption({QStringLiteral("token"),
                      QStringLiteral("Bearer token to accept (default: MULTIPRESS_LIVE_TOKEN)."),
                      QStringLiteral("token")});
    parser.addOption({QStringLiteral("fixture"),
                      QStringLiteral("JSON fixture of employees and operations (default: the built-in one)."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("delay"),
                      QStringLiteral("Answer every request this many milliseconds late."),
                      QStringLiteral("ms"), QStringLiteral("0")});
    parser.addOption(
        {QStringLiteral("silent"), QStringLiteral("Accept PUT and POST and never answer them.")});
    parser.addOption({QStringLiteral("fail-status"),
                      QStringLiteral("Answer PUT and POST with this status, without doing them."),
                      QStringLiteral("status"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("fail-after-effect"),
                      QStringLiteral("With --fail-status: do the PUT or POST, then fail.")});
    parser.addOption(
        {QStringLiteral("error-number"),
         QStringLiteral("Answer PUT and POST with 200 and this error number of MultiPress's own, "
                        "without doing them."),
         QStringLiteral("number"), QStringLiteral("0")});
    // Handles --help and unknown options itself by ending the program, so the code below sees only
    // options declared above.
    parser.process(app);

    // A given --token wins over the variable, even when its value is empty. An unset variable
    // yields an empty string, which the pattern below refuses.
    const QString token = parser.isSet(QStringLiteral("token"))
                              ? parser.value(QStringLiteral("token"))
                              : qEnvironmentVariable("MULTIPRESS_LIVE_TOKEN");
    if (!QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(token).hasMatch()) {
        std::fputs(
            "A token of 64 lower-case hexadecimal digits is needed (--token or MULTIPRESS_LIVE_TOKEN)\n",
            stderr);
        return 2;
    }
    QByteArray fixture = qor::StandinMultipress::defaultFixture();
    if (parser.isSet(QStringLiteral("fixture"))) {
        QFile file(parser.value(QStringLiteral("fixture")));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read the fixture %s\n",
                         qPrintable(parser.value(QStringLiteral("fixture"))));
            return 2;
        }
        // Only read here; the server's constructor judges the content, and what it throws is
        // caught at the end.
        fixture = file.readAll();
    }
    bool ok = false;
    const int port = parser.value(QStringLiteral("port")).toInt(&ok);
    if (!ok || port < 0 || port > 65535) {
        std::fputs("The port must be a number from 0 to 65535\n", stderr);
        return 2;
    }

    // Each conversion sets `ok` anew, so the later ones run only while it is still true. With
    // "--delay x --fail-status 503", converting 503 regardless would turn `ok` back to true and
    // hide the bad delay.
    const int delay = parser.value(QStringLiteral("delay")).toInt(&ok);
    const int failStatus = ok ? parser.value(QStringLiteral("fail-status")).toInt(&ok) : 0;
    const qint64 errorNumber = ok ? parser.value(QStringLiteral("error-number")).toLongLong(&ok) : 0;
    // A status of 0 means no failure was asked for, so it passes although it lies outside 100 to
    // 599.
    if (!ok || delay < 0 || (failStatus != 0 && (failStatus < 100 || failStatus > 599))) {
        std::fputs("The delay and the error number must be numbers and the status one from 100 to 599\n",
                   stderr);
        return 2;
    }

    try {
        qor::StandinMultipress server(fixture, token, printLine);
        for (const QString& method : {QStringLiteral("GET"), QStringLiteral("PUT"), QStringLiteral("POST")}) {
            const bool changes = method != QStringLiteral("GET");
            // The values go by position and must follow the order of the fields in Behaviour;
            // `reply` keeps its empty default. The delay applies to all three methods, but
            // silence, failing status and error number are held back from GET, so lists can still
            // be read while bookings fail.
            server.setBehaviour(
                method, {std::chrono::milliseconds(delay), changes && parser.isSet(QStringLiteral("silent")),
                         changes ? failStatus : 0, parser.isSet(QStringLiteral("fail-after-effect")),
                         changes ? errorNumber : 0});
        }
        // Listening starts after the behaviours are set, so the first request already meets them.
        // The range check above makes the cast lossless.
        const quint16 bound = server.listen(QHostAddress::LocalHost, static_cast<quint16>(port));
        if (bound == 0) {
            std::fprintf(stderr, "Cannot listen on 127.0.0.1:%d\n", port);
            return 1;
        }
        // Names the port really bound, which with --port 0 is the only way for the caller to learn
        // it.
        printLine(QStringLiteral("qor-standin-multipress listening on http://127.0.0.1:%1").arg(bound));
        return app.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}

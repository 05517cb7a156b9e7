/*
 * Asks CUPS, when built with it, whether a printer can take a job and whether it took the last
 * one, turning each refusal into a Japanese message. refusalOf looks up the destination, then uses
 * a plain connection test to tell an unreachable server from an unknown printer. lastJobRefusal
 * reads the calling thread's last CUPS status, so it must run before another CUPS call on that
 * thread replaces it. Without CUPS, both report nothing.
 */
#include "PrintSystem.h"

#ifdef TAGRIO_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace PrintSystem {

#ifdef TAGRIO_HAVE_CUPS
namespace {

// A printer's name in a message; no name means the system's default.
QString shown(const QString& printerName)
{
    return printerName.isEmpty() ? QStringLiteral("（既定のプリンター）") : printerName;
}

QString unreachable(const QString& printerName)
{
    if (printerName.isEmpty())
        return QStringLiteral("印刷システム（CUPS）に接続できません");
    return QStringLiteral("印刷システム（CUPS）に接続できません（プリンター %1）").arg(printerName);
}

bool serverUnreachable(ipp_status_t status)
{
    // After a failed lookup, either status is read as the server being unreachable rather than the
    // printer missing.
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL;
}

// Whether the print system answers at all: a printer it cannot be asked
// about is not "unknown".
bool serverAnswers()
{
    constexpr int kConnectTimeoutMs = 5000;
    // A fresh connection, capped at five seconds and closed at once; only whether it opens
    // matters.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs,
                                nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

} // namespace

std::optional<QString> refusalOf(const QString& printerName)
{
    // A name with an instance ("queue/instance") is the queue's.
    const QByteArray name = printerName.section(u'/', 0, 0).toLocal8Bit();
    // An empty name passes null, which asks CUPS for its default destination.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.isEmpty() ? nullptr : name.constData(), nullptr);
    if (!dest) {
        // The connection test runs only when the status does not already say the server is
        // unreachable.
        if (serverUnreachable(cupsLastError()) || !serverAnswers())
            return unreachable(printerName);
        return QStringLiteral("プリンター %1 が見つかりません").arg(shown(printerName));
    }
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // A missing attribute counts as accepting.
    const bool rejects = accepting && QByteArray(accepting) == "false";
    // The option is read before freeing because its string lives inside dest.
    cupsFreeDests(1, dest);
    if (rejects)
        return QStringLiteral("プリンター %1 はジョブを受け付けていません").arg(shown(printerName));
    return std::nullopt;
}

std::optional<QString> lastJobRefusal(const QString& printerName)
{
    const ipp_status_t status = cupsLastError();
    // Any status up to the last successful-OK code means the job was taken.
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::nullopt;
    if (serverUnreachable(status))
        return unreachable(printerName);
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return QStringLiteral("プリンター %1 はジョブを受け付けていません").arg(shown(printerName));
    if (status == IPP_STATUS_ERROR_FORBIDDEN || status == IPP_STATUS_ERROR_NOT_AUTHORIZED
        || status == IPP_STATUS_ERROR_NOT_AUTHENTICATED)
        return QStringLiteral("プリンター %1 はこの利用者の印刷を許可していません").arg(shown(printerName));
    return QStringLiteral("プリンター %1 がジョブを受け付けませんでした（%2）")
        .arg(shown(printerName), QString::fromLocal8Bit(cupsLastErrorString()));
}

#else

std::optional<QString> refusalOf(const QString&) { return std::nullopt; }
std::optional<QString> lastJobRefusal(const QString&) { return std::nullopt; }

#endif

} // namespace PrintSystem

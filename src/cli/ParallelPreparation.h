#pragma once

#include "cli/CertificateBatch.h"

#include <QString>
#include <QStringList>

#include <functional>

// Prepares the certificates of a batch on several threads and finishes them
// one by one, in the order of templates, on the calling thread: prepare runs
// on worker threads (each with its own font map, as the PDF writer keeps one
// per thread), finish always on the caller, exactly once per template, in
// order. Only a few certificates are prepared ahead of the one being
// finished, so a long batch never holds more than those in memory.
//
// threads 0 means one per core. A single template, or a single thread,
// starts no worker: everything runs on the calling thread.
void PrepareInParallel(
    const QStringList& templates, int threads,
    const std::function<PreparedCertificate(const QString&)>& prepare,
    const std::function<void(const QString&, const PreparedCertificate&)>& finish);

// The runner of every radio exchange: work on its own thread, its question
// to the window thread, cancel and destruction while it waits, and the
// program-wide count of running jobs.
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "radio/RadioWorker.h"

using vl614::link::CommErrorChoice;

namespace {

// Ends the process when the window thread has not come back from a call
// within a generous bound: a wait that never ends fails instead of hanging.
class Watchdog {
 public:
  explicit Watchdog(const char* what)
      : m_thread([this, what] {
          std::unique_lock<std::mutex> lock(m_mutex);
          if (!m_done.wait_for(lock, std::chrono::seconds(60), [this] { return m_disarmed; })) {
            std::fprintf(stderr, "FAIL: %s did not return within 60 s\n", what);
            std::abort();
          }
        }) {}
  ~Watchdog() {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_disarmed = true;
    }
    m_done.notify_all();
    m_thread.join();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_done;
  bool m_disarmed = false;
  std::thread m_thread;
};

// Waits on the window thread, running no events, until `flag` is set.
bool WaitWithoutEvents(const std::atomic<bool>& flag) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!flag && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return flag;
}

// A job whose work asks one question and keeps the answer.
struct AskingJob {
  std::unique_ptr<CRadioJob> job = std::make_unique<CRadioJob>();
  std::atomic<bool> asking{false};
  std::atomic<int> shown{0};
  std::atomic<int> answer{-1};

  void Start(CommErrorChoice given) {
    job->Start([this, given](CRadioJob& j) {
      asking = true;
      answer = int(j.Ask([this, given] {
        ++shown;
        return given;
      }));
    });
  }
};

}  // namespace

class TestRadioJob : public QObject {
  Q_OBJECT

 private slots:
  // The window thread answers; the work gets that answer.
  void questionIsAskedOnTheWindowThread() {
    AskingJob j;
    QSignalSpy ended(j.job.get(), &CRadioJob::finished);
    const Qt::HANDLE window = QThread::currentThreadId();
    Qt::HANDLE askedOn = nullptr;
    j.job->Start([&](CRadioJob& job) {
      j.answer = int(job.Ask([&] {
        askedOn = QThread::currentThreadId();
        return CommErrorChoice::Retry;
      }));
    });
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 30000);
    QCOMPARE(askedOn, window);
    QCOMPARE(j.answer.load(), int(CommErrorChoice::Retry));
  }

  // Destroying a job whose work waits for an answer the window thread has
  // not given yet: the question is answered Cancel, never shown, and the
  // destructor returns.
  void destroyWhileTheWorkWaitsForAnAnswer() {
    AskingJob j;
    j.Start(CommErrorChoice::Retry);
    QVERIFY(WaitWithoutEvents(j.asking));
    // Give the worker the chance to post its question and wait for it (the
    // destructor must return whichever point it reached).
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
      Watchdog dog("destroying a job that waits for an answer");
      j.job.reset();
    }
    QCOMPARE(j.answer.load(), int(CommErrorChoice::Cancel));
    QCoreApplication::processEvents();
    QCOMPARE(j.shown.load(), 0);
    QCOMPARE(CRadioJob::Running(), 0);
  }

  // Destroying a job while its question is on screen (a message box runs its
  // own event loop): the box may still be answered, but the work gets Cancel,
  // nothing touches the destroyed job, and its progress calls return.
  void destroyWhileTheQuestionIsShown() {
    auto job = std::make_unique<CRadioJob>();
    std::atomic<int> answer{-1};
    std::atomic<bool> progressReturned{false};
    job->Start([&](CRadioJob& j) {
      answer = int(j.Ask([&] {
        QEventLoop box;
        QTimer::singleShot(20, &box, [&] {
          {
            Watchdog dog("destroying a job from inside its question");
            job.reset();
          }
          box.quit();
        });
        box.exec();
        return CommErrorChoice::Retry;
      }));
      j.Progress(0, 0, 1);
      progressReturned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(!job, 30000);
    QCOMPARE(answer.load(), int(CommErrorChoice::Cancel));
    QVERIFY(progressReturned.load());
    QCoreApplication::processEvents();
    QCOMPARE(CRadioJob::Running(), 0);
  }

  // Cancel answers a question still on its way to the window thread; it is
  // not shown afterwards.
  void cancelAnswersAQuestionNotYetShown() {
    AskingJob j;
    QSignalSpy ended(j.job.get(), &CRadioJob::finished);
    j.Start(CommErrorChoice::Retry);
    QVERIFY(WaitWithoutEvents(j.asking));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    j.job->Cancel();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 30000);
    QCOMPARE(j.answer.load(), int(CommErrorChoice::Cancel));
    QCOMPARE(j.shown.load(), 0);
    // Once cancelled, a later question is not asked either.
    AskingJob late;
    QSignalSpy lateEnded(late.job.get(), &CRadioJob::finished);
    late.job->Cancel();
    late.Start(CommErrorChoice::Retry);
    QTRY_COMPARE_WITH_TIMEOUT(lateEnded.size(), 1, 30000);
    QCOMPARE(late.answer.load(), int(CommErrorChoice::Cancel));
    QCOMPARE(late.shown.load(), 0);
  }

  // From Start until its end has reached the window thread a job counts as
  // running for the whole program, and the program is told both times.
  void runningFromStartToEnd() {
    QSignalSpy activity(CRadioActivity::Instance(), &CRadioActivity::changed);
    auto job = std::make_unique<CRadioJob>();
    QSignalSpy ended(job.get(), &CRadioJob::finished);
    std::atomic<bool> release{false};
    QCOMPARE(CRadioJob::Running(), 0);
    job->Start([&](CRadioJob&) {
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    QCOMPARE(CRadioJob::Running(), 1);
    QVERIFY(job->IsRunning());
    QCOMPARE(activity.size(), 1);
    release = true;
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 30000);
    QCOMPARE(CRadioJob::Running(), 0);
    QVERIFY(!job->IsRunning());
    QCOMPARE(activity.size(), 2);
  }

  // Progress of several items from several threads: each item's step is
  // announced once when it changes, every position arrives in order.
  void progressOfSeveralItems() {
    CRadioJob job;
    QSignalSpy steps(&job, &CRadioJob::stepStarted);
    QSignalSpy positions(&job, &CRadioJob::progress);
    QSignalSpy ended(&job, &CRadioJob::finished);
    job.Start([](CRadioJob& j) {
      std::thread other([&j] {
        for (int p = 0; p < 3; ++p) j.Progress(1, 2, p);
      });
      for (int p = 0; p < 3; ++p) j.Progress(0, p < 2 ? 0 : 1, p);
      other.join();
    });
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 30000);
    QCOMPARE(positions.size(), 6);
    QList<QList<QVariant>> seen;
    for (const auto& s : steps) seen.append(s);
    QCOMPARE(seen.size(), 3);
    QVERIFY(seen.contains(QList<QVariant>{0, 0}));
    QVERIFY(seen.contains(QList<QVariant>{0, 1}));
    QVERIFY(seen.contains(QList<QVariant>{1, 2}));
    QList<int> item0;
    for (const auto& p : positions)
      if (p[0].toInt() == 0) item0.append(p[1].toInt());
    QCOMPARE(item0, (QList<int>{0, 1, 2}));
  }
};

QTEST_MAIN(TestRadioJob)
#include "tst_radiojob.moc"

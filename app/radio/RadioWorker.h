// Radio work off the window thread. The transfer and password engines block
// in serial reads and writes for up to their timeouts; running them on a
// worker thread keeps the windows painting and Cancel answering at once.
// Every exchange with a radio goes through one CRadioJob: the engines are
// unchanged, their progress goes to the window thread as queued calls, the
// transfers' "pump" callback reads the job's cancel flag (a password
// exchange cannot be cancelled; it is waited for), and a question to the
// user (Retry/Cancel) waits on the worker until the window thread has the
// answer or the job is cancelled; a Yes/No question (the band check) the
// same way.
#pragma once
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "link/SerialPort.h"
#include "link/TransferEngine.h"

// The timeouts every radio exchange of the program uses (tests stretch them).
vl614::link::TimeoutProfile TransferProfile();
vl614::link::TimeoutProfile PasswordProfile();
void SetTimeoutScale(int factor);
// How long probing the ports may hold a dialog up (stretched with the
// timeouts).
int ProbeBudgetMs();

// Tells whoever must hold back destructive commands (New, Open, Close, Exit,
// Language...) that a radio job started or ended.
class CRadioActivity : public QObject {
  Q_OBJECT
 public:
  static CRadioActivity* Instance();
 signals:
  void changed();
};

// One piece of radio work on its own thread, created, started and destroyed
// on the window thread. From Start until the window thread has seen its end
// it counts as running for the whole program (Running()).
//
// Destroying a job cancels it and waits for its thread; a question the work
// is waiting on is answered Cancel at once, so the wait always ends.
class CRadioJob : public QObject {
  Q_OBJECT
 public:
  // Runs on the worker thread; it reaches the window thread only through the
  // job's Progress and Ask, and its results through what it captured.
  using Work = std::function<void(CRadioJob& job)>;
  using Question = std::function<vl614::link::CommErrorChoice()>;

  explicit CRadioJob(QObject* parent = nullptr);
  ~CRadioJob() override;

  // Once per job.
  void Start(Work work);
  // From the window thread: the work sees Cancelled() at its next check, and
  // a question it waits on, or asks later, is answered Cancel.
  void Cancel();
  bool IsRunning() const { return m_running; }

  // Radio jobs running in this process now (window thread).
  static int Running();

  // ---- for the work, on the worker thread (any number of threads) ----
  bool Cancelled() const;
  // Queued to the window thread: stepStarted when `item`'s step changed,
  // then progress.
  void Progress(int item, int step, int position);
  // Asks on the window thread and waits for the answer; Cancel at once when
  // the job is cancelled or being destroyed, before or while it waits.
  vl614::link::CommErrorChoice Ask(Question question);
  // The same for a Yes/No question (`question` returns true for Yes); No
  // when the job is cancelled or being destroyed.
  bool Confirm(std::function<bool()> question);

 signals:
  void stepStarted(int item, int step);
  void progress(int item, int position);
  // The work has returned (window thread; the thread is joined).
  void finished();

 private:
  struct Shared;
  // From the worker: `call` runs on the window thread while the job lives.
  void Post(std::function<void()> call);
  // Ask and Confirm: `question`'s answer, or `whenCancelled`.
  int AskAndWait(std::function<int()> question, int whenCancelled);
  Q_INVOKABLE void RunPosted();
  void OnWorkEnded();

  std::shared_ptr<Shared> m_shared;
  std::map<int, int> m_steps;  // window thread: the last step of each item
  bool m_running = false;
  std::thread m_thread;
};

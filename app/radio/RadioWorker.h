// Radio exchanges off the window thread. The transfer and password engines
// block in serial reads and writes for up to their timeouts; running them on
// a worker thread keeps the windows painting and Cancel answering at once,
// where the original design ran them in the window thread and pumped
// messages between steps. The engines are unchanged: their progress goes to
// the window thread as queued calls, their "pump" callback reads a cancel
// flag the window thread sets, and a question to the user (Retry/Cancel)
// blocks the worker until the window thread has the answer.
#pragma once
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "link/PasswordEngine.h"
#include "link/SafeWrite.h"
#include "link/SerialPort.h"
#include "link/TransferEngine.h"
#include "model/RadioImage.h"

// The timeouts every radio exchange of the program uses (tests stretch them).
vl614::link::TimeoutProfile TransferProfile();
vl614::link::TimeoutProfile PasswordProfile();
void SetTimeoutScale(int factor);

// Tells whoever must hold back destructive commands (New, Open, Close, Exit,
// Language...) that a transfer started or ended.
class CRadioActivity : public QObject {
  Q_OBJECT
 public:
  static CRadioActivity* Instance();
 signals:
  void changed();
};

// One read or write of the whole image (a write with its backup and
// read-back when the options ask for them).
class CTransferWorker : public QObject {
  Q_OBJECT
 public:
  CTransferWorker(std::string device, std::string port, const vl614::RadioImage& image,
                  const vl614::link::JobOptions& options, QObject* parent = nullptr);
  ~CTransferWorker() override;

  // Asked on the window thread when the radio does not answer (Retry/Cancel).
  void SetCommErrorQuestion(std::function<vl614::link::CommErrorChoice()> ask) { m_ask = std::move(ask); }

  void Start();
  // Noticed at the engine's next check (within one image row).
  void Cancel() { m_cancel = true; }
  bool IsRunning() const { return m_running; }

  vl614::link::Direction Direction() const { return m_options.direction; }
  const vl614::link::JobOptions& Options() const { return m_options; }
  // After the end: the outcome, and for a complete read the image received
  // (rows 0-61 from the radio) in Result().received.
  const vl614::link::JobResult& Result() const { return m_result; }

  // Transfers running in this process now.
  static int Running();

 signals:
  void progress(int position);
  // A new step began (backup, transfer, read-back).
  void stepStarted(int step);
  void finished();

 private:
  void Run();

  std::string m_device;
  std::string m_port;
  vl614::RadioImage m_image;
  vl614::link::JobOptions m_options;
  std::function<vl614::link::CommErrorChoice()> m_ask;
  std::atomic<bool> m_cancel{false};
  bool m_running = false;
  vl614::link::JobResult m_result;
  std::thread m_thread;
};

// One exchange of the Password dialog (Query or Change) on an image copy.
class CPasswordWorker : public QObject {
  Q_OBJECT
 public:
  using Exchange = std::function<vl614::link::PasswordResult(vl614::RadioImage& image)>;
  CPasswordWorker(const vl614::RadioImage& image, Exchange exchange, QObject* parent = nullptr);
  ~CPasswordWorker() override;
  void Start();
  const vl614::link::PasswordResult& Result() const { return m_result; }
  // The image as the exchange left it (it may change bytes even when it fails).
  const vl614::RadioImage& Image() const { return m_image; }

 signals:
  void finished();

 private:
  vl614::RadioImage m_image;
  Exchange m_exchange;
  vl614::link::PasswordResult m_result;
  std::thread m_thread;
};

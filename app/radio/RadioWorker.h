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

// One read or write of the whole image.
class CTransferWorker : public QObject {
  Q_OBJECT
 public:
  CTransferWorker(std::string device, vl614::link::Direction direction, const vl614::RadioImage& image,
                  int loginType, const vl614::PasswordBytes& loginPassword, QObject* parent = nullptr);
  ~CTransferWorker() override;

  // Asked on the window thread when the radio does not answer (Retry/Cancel).
  void SetCommErrorQuestion(std::function<vl614::link::CommErrorChoice()> ask) { m_ask = std::move(ask); }

  void Start();
  // Noticed at the engine's next check (within one image row).
  void Cancel() { m_cancel = true; }
  bool IsRunning() const { return m_running; }

  vl614::link::Direction Direction() const { return m_direction; }
  // After the end: the outcome, and for a complete read the image received
  // (rows 0-61 from the radio).
  const vl614::link::TransferResult& Result() const { return m_result; }
  const vl614::RadioImage& Image() const { return m_image; }

  // Transfers running in this process now.
  static int Running();

 signals:
  void progress(int position);
  void finished();

 private:
  void Run();

  std::string m_device;
  vl614::link::Direction m_direction;
  vl614::RadioImage m_image;
  int m_loginType;
  vl614::PasswordBytes m_password;
  std::function<vl614::link::CommErrorChoice()> m_ask;
  std::atomic<bool> m_cancel{false};
  bool m_running = false;
  vl614::link::TransferResult m_result;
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

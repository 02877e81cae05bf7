// Forms (windows) with their events, the application and its message processing.
//
//   Form                  a window: canvas of its client area, size, caption, events
//   Form::AddButton       a push button drawn and handled by the platform
//   ProcessMessages       handles the pending window events
//   WaitForMessages(ms)   sleeps in the event queue for at most ms (ms < 0: until
//                         something happens), then handles events
//   RunApplication        shows the main form and runs until it is closed
//   Terminate             ends RunApplication
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace plat {

// Virtual-key codes as the desktop toolkit the program was written for delivers them.
enum VirtualKey : uint16_t {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
  VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
  VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
  VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110,
  VK_DIVIDE = 111, VK_F1 = 112, VK_F2 = 113, VK_F12 = 123, VK_OEM_1 = 186, VK_OEM_PLUS = 187,
  VK_OEM_COMMA = 188, VK_OEM_MINUS = 189, VK_OEM_PERIOD = 190, VK_OEM_2 = 191, VK_OEM_3 = 192,
  VK_OEM_4 = 219, VK_OEM_5 = 220, VK_OEM_6 = 221, VK_OEM_7 = 222
};

struct ShiftState {
  bool shift = false, ctrl = false, alt = false;
};

// The outer size of a form includes a frame: the client area is the outer size less
// kFrameWidth and kFrameHeight.
constexpr int kFrameWidth = 15;
constexpr int kFrameHeight = 44;

class Form {
 public:
  Form();
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Events. OnCloseQuery returns whether the form may close.
  virtual void OnCreate() {}
  virtual void OnResize() {}
  virtual bool OnCloseQuery() { return true; }
  virtual void OnKeyDown(uint16_t key, ShiftState shift) {}
  virtual void OnMouseDown(int button, int x, int y) {}
  virtual void OnPaint() {}
  virtual void OnButtonClick(int id) {}

  // Creates the window (hidden) and calls OnCreate.
  void Create();
  Canvas& GetCanvas();
  void SetCaption(const std::string& cp1250);
  const std::string& Caption() const;
  void SetClientSize(int width, int height);
  void SetOuterSize(int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  int OuterWidth() const;
  int OuterHeight() const;
  void SetColor(Color c);  // the background that a new client area is filled with
  Color GetColor() const;
  void Show();
  void Hide();
  bool Visible() const;
  void SetEnabled(bool enabled);
  bool Enabled() const;
  void SetFocus();
  // Asks OnCloseQuery; when allowed, hides the form (the main form ends the application).
  void Close();
  bool Closed() const;
  // A default button: the platform draws it on the client area and calls OnButtonClick
  // when it is clicked or when Enter or Space is pressed on the form.
  void AddButton(int id, int x, int y, int width, int height, const std::string& caption);

  // A picture shown above the client area (the arrow icons of the status line): not
  // part of the canvas, so it never reaches the back buffer or the screen images.
  // Pixels of colour `transparent` are not shown.
  void SetOverlay(int id, const Canvas* picture, int x, int y, bool visible, Color transparent);
  void MoveOverlay(int id, int x, int y);
  void ShowOverlay(int id, bool visible);

  // Shows the canvas in the window when it changed (the real backend).
  void Present();

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  std::unique_ptr<Impl> impl_;
};

void SetApplicationTitle(const std::string& cp1250);
void ProcessMessages();
void WaitForMessages(int ms);
void RunApplication(Form& mainForm);
void Terminate();
bool Terminated();

}  // namespace plat

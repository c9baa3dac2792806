/*
 * Shows frames in a child window by copying each one into an offscreen surface, stretching that
 * onto the back buffer and presenting it. VideoView_Create makes the window, then
 * VideoView_InitDirect3D builds the device and the surfaces at the window's size, and only then is
 * the window shown. The window procedure passes mouse messages on to the box editing, when the
 * view has it switched on. Destruction goes through the window, whose last message releases its
 * hold on the view.
 */
#include "devices/video_view.h"

#include <windowsx.h>

#include <exception>

#include "devices/view_editing.h"
#include "morvane/morvane.h"
#include "platform/log.h"
#include "platform/module.h"

namespace morvane {
namespace {

constexpr wchar_t kViewClass[] = L"Video View Windows";

// A second registration fails, and that does no harm.
void RegisterViewClass() {
  WNDCLASSW windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = VideoView_WindowProc;
  windowClass.hInstance = ModuleInstance;
  windowClass.lpszClassName = kViewClass;
  RegisterClassW(&windowClass);
}

// Tries the attempts from fastest to slowest and stops at the first that succeeds. When all fail,
// the result is that of the last one, the reference device, which alone is logged as an error
// because nothing is left to try. The view's window and size must be set before.
HRESULT CreateBestDevice(VideoView& view) {
  constexpr struct {
    D3DDEVTYPE type;
    DWORD vertexProcessing;
    LogLevel failure;
  } kAttempts[] = {{D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING, LogWarn},
                   {D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING, LogWarn},
                   {D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING, LogError}};
  // A worker presents. And unless told otherwise, Direct3D would leave the host's thread computing
  // in single precision.
  constexpr DWORD kBehaviour = D3DCREATE_MULTITHREADED | D3DCREATE_FPU_PRESERVE;

  HRESULT result = E_FAIL;
  for (const auto& attempt : kAttempts) {
    D3DPRESENT_PARAMETERS parameters{};
    parameters.BackBufferWidth = view.size.width;
    parameters.BackBufferHeight = view.size.height;
    parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.hDeviceWindow = view.window;
    parameters.Windowed = TRUE;

    IDirect3DDevice9* device = nullptr;
    result =
        view.direct3d->CreateDevice(D3DADAPTER_DEFAULT, attempt.type, nullptr,
                                    attempt.vertexProcessing | kBehaviour, &parameters, &device);
    // Also run after a failure, when it leaves the view with no device.
    view.device.reset(device);
    if (SUCCEEDED(result)) break;
    LogWrite(attempt.failure, "D3D Unable to Create Direct3D Device, result = %ld.\n", result);
  }
  return result;
}

HRESULT Upload(ConstImageView frame, IDirect3DSurface9& surface) {
  D3DLOCKED_RECT locked;
  const HRESULT result = surface.LockRect(&locked, nullptr, D3DLOCK_NOSYSLOCK);
  if (FAILED(result)) return result;
  // The pitch is in bytes and may exceed the width of a row. With 4 bytes to a pixel, a pitch of
  // 2624 gives a stride of 656 pixels, even for a frame 640 wide.
  CopyImage(frame, {static_cast<Pixel*>(locked.pBits), frame.size, locked.Pitch / kBytesPerPixel});
  return surface.UnlockRect();
}

HRESULT DrawScene(VideoView& view) {
  const HRESULT begun = view.device->BeginScene();
  if (FAILED(begun)) return begun;
  // Both surfaces have the view's size, so nothing is scaled and no filter is needed.
  const HRESULT drawn = view.device->StretchRect(view.offscreenSurface.get(), nullptr,
                                                 view.renderTarget.get(), nullptr, D3DTEXF_NONE);
  // Even after a failure: a scene left open would refuse every later frame.
  const HRESULT ended = view.device->EndScene();
  return FAILED(drawn) ? drawn : ended;
}

void AskForLeaveMessage(HWND window) {
  TRACKMOUSEEVENT request = {sizeof request, TME_LEAVE, window, 0};
  TrackMouseEvent(&request);
}

void RouteMouseMessage(VideoView& view, UINT message, LPARAM detail) {
  // These macros keep the sign: while the mouse is captured, a pointer left of the view or above
  // it has negative coordinates.
  const Point pointer = {GET_X_LPARAM(detail), GET_Y_LPARAM(detail)};
  switch (message) {
    case WM_MOUSEMOVE:
      VideoView_MouseMove(view, pointer);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      VideoView_BeginDrag(view, pointer);
      // One leave message uses up the request, so each press makes a new one.
      AskForLeaveMessage(view.window);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      VideoView_EndDrag(view, pointer);
      break;
    case WM_NCMOUSELEAVE:
    case WM_MOUSELEAVE:
      // These carry no position, and a drag would take their (0, 0) for one.
      if (!VideoView_IsDragging(view)) VideoView_MouseMove(view, pointer);
      break;
    case WM_CAPTURECHANGED:
      // The button's release will go to another window, and the box would cling to the pointer.
      if (reinterpret_cast<HWND>(detail) != view.window) VideoView_ForgetDrag(view);
      break;
  }
}

}  // namespace

int VideoView_Create(VideoView& view, HWND parent, const Box& place) {
  view.size = place.size();
  RegisterViewClass();
  const HWND window = CreateWindowExW(
      WS_EX_TOPMOST, kViewClass, kViewClass, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, place.x,
      place.y, place.width, place.height, parent, nullptr, ModuleInstance, nullptr);
  if (window == nullptr) {
    LogWrite(LogWarn, "Faild(%d) to CreateWindowEx !\n", static_cast<int>(GetLastError()));
    return ErrCreateWindow;
  }
  // From here on the window holds the view too. If Direct3D then fails, the window stays, hidden,
  // until the view is destroyed.
  AdoptWindow(view, window);

  if (FAILED(VideoView_InitDirect3D(view))) return ErrDirect3D;
  ShowWindow(window, SW_SHOW);
  return MorvaneOk;
}

HRESULT VideoView_InitDirect3D(VideoView& view) {
  if (view.size.IsEmpty()) return E_INVALIDARG;
  view.direct3d.reset(Direct3DCreate9(D3D_SDK_VERSION));
  if (!view.direct3d) return E_FAIL;

  HRESULT result = CreateBestDevice(view);
  if (FAILED(result)) return result;
  result = view.device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 0.0f, 0);
  if (FAILED(result)) return result;

  IDirect3DSurface9* target = nullptr;
  result = view.device->GetRenderTarget(0, &target);
  // Taken over before the result is checked, so that the reference which GetRenderTarget adds is
  // given back with the view.
  view.renderTarget.reset(target);
  if (FAILED(result)) return result;

  IDirect3DSurface9* offscreen = nullptr;
  result = view.device->CreateOffscreenPlainSurface(
      view.size.width, view.size.height, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &offscreen, nullptr);
  // Set last, so its presence tells VideoView_Present that all the other objects exist.
  view.offscreenSurface.reset(offscreen);
  return result;
}

HRESULT VideoView_Present(VideoView& view, ConstImageView frame) {
  if (view.window == nullptr || !view.offscreenSurface) return S_OK;
  if (frame.size != view.size) return E_INVALIDARG;

  HRESULT result = Upload(frame, *view.offscreenSurface);
  if (SUCCEEDED(result)) result = DrawScene(view);
  if (FAILED(result)) return result;
  view.device->Present(nullptr, nullptr, nullptr, nullptr);
  return S_OK;
}

void VideoView_Destroy(std::shared_ptr<VideoView> view) { CloseDeviceWindow(std::move(view)); }

LRESULT CALLBACK VideoView_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Looked up even when the view is not editing, because WM_NCDESTROY has to reach DeviceFor for
  // the window's hold to end. The local pointer keeps the view alive while the message is handled.
  const auto view = std::static_pointer_cast<VideoView>(DeviceFor(window, message));
  try {
    if (view && view->editing) RouteMouseMessage(*view, message, lParam);
  } catch (const std::exception& error) {
    LogWrite(LogError, "Box editing failed: %s\n", error.what());
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace morvane

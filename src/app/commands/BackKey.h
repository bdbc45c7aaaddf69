#pragma once

namespace pictureboard {

class Disposable;

/// For as long as the context lives, the back key takes the top-level pop-ups away or, without any, offers to
/// leave the application. The pop-ups give no answer: each undoes its work as it is disposed.
void answerBackKey(Disposable& context);

}  // namespace pictureboard

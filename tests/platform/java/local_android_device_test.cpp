#include "platform/java/local_android_device.h"

#include <gmock/gmock.h>

namespace morvane::platform {
namespace {

class LocalAndroidDeviceTest : public testing::Test {
 protected:
  JavaObject Vibrator() { return device.CurrentActivity().Call<JavaObject>("getSystemService", "vibrator"); }
  JavaObject Effects() { return device.FindClass("android.os.VibrationEffect"); }

  LocalAndroidDevice device;
};

TEST_F(LocalAndroidDeviceTest, NotesWhatReachesTheMotor) {
  const std::vector<std::int64_t> timings = {0, 20};
  Vibrator().Call("vibrate", timings, -1);
  // The duration is passed as a 64-bit integer because Java's `createOneShot` takes a long. The
  // effect is noted as the nested calls that built it.
  Vibrator().Call("vibrate", Effects().Call<JavaObject>("createOneShot", std::int64_t{150}, 255));
  const auto composition =
      Effects().Call<JavaObject>("startComposition").Call<JavaObject>("addPrimitive", 1, 0.5f);
  Vibrator().Call("vibrate", composition.Call<JavaObject>("compose"));

  EXPECT_THAT(device.Played(),
              testing::ElementsAre("vibrate([0, 20], -1)", "vibrate(createOneShot(150, 255))",
                                   "vibrate(compose(addPrimitive(1, 0.5)))"));
}

TEST_F(LocalAndroidDeviceTest, RefusesWhatAPhoneWould) {
  EXPECT_THROW(Vibrator().Call("vibrate", 150), JavaError) << "The overload takes a long";
  // The Java method returns a boolean, so asking for an int is refused as well.
  EXPECT_THROW(Vibrator().Call<int>("hasVibrator"), JavaError);
  // An empty object refers to nothing, so a call on it must throw and not pass silently.
  EXPECT_THROW(JavaObject().Call("cancel"), JavaError);

  // Predefined effects came with API level 29, so at 28 the class is still found and only the
  // method is refused. At 25 the class itself is missing, as it came with 26, and so did amplitude
  // control.
  device.abilities.apiLevel = 28;
  EXPECT_THROW(Effects().Call("createPredefined", 0), JavaError);
  device.abilities.apiLevel = 25;
  EXPECT_THROW(Effects(), JavaError);
  EXPECT_THROW(Vibrator().Call("hasAmplitudeControl"), JavaError);
}

}  // namespace
}  // namespace morvane::platform

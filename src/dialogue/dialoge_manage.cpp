#include "dialogue/dialoge_manage.h"

#include "foundation/singleton_rules.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using namespace engine;

Ref<DialogeManage> DialogeManage::_instance;

void DialogeManage::Reflect(TypeBuilder<DialogeManage>& b) {
  b.Field("player1", &DialogeManage::player1)
      .Field("player2", &DialogeManage::player2)
      .Field("Player1Image", &DialogeManage::Player1Image)
      .Field("Player2Image", &DialogeManage::Player2Image)
      .Field("textField", &DialogeManage::textField)
      .Field("normalColor", &DialogeManage::normalColor)
      .Field("darkColor", &DialogeManage::darkColor)
      .Field("TalkScale", &DialogeManage::TalkScale)
      .Field("ListenScale", &DialogeManage::ListenScale)
      .Field("Nextbtn", &DialogeManage::Nextbtn)
      .Field("skipbtn", &DialogeManage::skipbtn)
      .Field("start", &DialogeManage::start)
      .Field("OnComplete", &DialogeManage::OnComplete)
      .Handler("Next", &DialogeManage::Next)
      .Handler("OnNext", &DialogeManage::OnNext)
      .Handler("Complete", &DialogeManage::Complete)
      .Handler("wait", &DialogeManage::wait);
}

void DialogeManage::Start() {
  textField->SetText(" ");
  singleton::RegisterAlways(_instance, this);
  Nextbtn->SetActive(false);
  skipbtn->SetActive(false);
  // The icons get new sprites only if both are set; with one missing, both keep the sprite they
  // already have.
  if (Player1Image && Player2Image) {
    player1.PlayerIcon->SetSprite(Player1Image.Get());
    player2.PlayerIcon->SetSprite(Player2Image.Get());
  }
  // Player2Turn takes this inactive icon as the sign that the second speaker has not joined yet.
  player2.PlayerIcon->Owner().SetActive(false);
  playerTern = 0;
  currentDialoge = 0;
  start.Invoke();
  Invoke("wait", 1);
  Invoke("Next", 1);
}

void DialogeManage::Speak(Image& icon) {
  icon.color = normalColor;
  Vec3 own = GetTransform().LocalScale();
  // Goes 99% of the way from the panel's own scale to TalkScale: with 1 and 2 the icon gets 1.99.
  // Starting from the panel's scale, not the icon's, keeps repeated turns from adding up.
  icon.GetTransform().SetLocalScale(own + (TalkScale - own) * 0.99f);
}

void DialogeManage::Listen(Image& icon) {
  icon.color = darkColor;
  Vec3 own = GetTransform().LocalScale();
  icon.GetTransform().SetLocalScale(own + (ListenScale - own) * 0.99f);
}

void DialogeManage::ShowLine(const Player& p) {
  // With two lines, indices 0 and 1 are shown and index 2 completes.
  if (currentDialoge < int(p.Dialoges.size())) textField->SetText(p.Dialoges[size_t(currentDialoge)]);
  else Complete();
}

void DialogeManage::Next() {
  if (playerTern == 0) Player1Turn();
  else Player2Turn();
}

void DialogeManage::Player1Turn() {
  SceneObject& icon1 = player1.PlayerIcon->Owner();
  if (!icon1.ActiveSelf()) icon1.SetActive(true);
  Speak(*player1.PlayerIcon);
  Listen(*player2.PlayerIcon);
  ShowLine(player1);
  playerTern = 1;
}

void DialogeManage::Player2Turn() {
  Listen(*player1.PlayerIcon);
  SceneObject& icon2 = player2.PlayerIcon->Owner();
  if (!icon2.ActiveSelf()) {
    // The second speaker joins: a blank line and a second's pause first.
    textField->SetText(" ");
    icon2.SetActive(true);
    Nextbtn->SetActive(false);
    skipbtn->SetActive(false);
    Invoke("wait", 1);
    Invoke("Next", 1);
    // Leaves before playerTern changes, so the scheduled Next comes back to this turn, finds the
    // icon active and speaks the line.
    return;
  }
  Speak(*player2.PlayerIcon);
  ShowLine(player2);
  playerTern = 0;
  ++currentDialoge;
}

void DialogeManage::OnNext() { _instance->Next(); }

void DialogeManage::Complete() { _instance->OnComplete.Invoke(); }

void DialogeManage::wait() {
  Nextbtn->SetActive(true);
  skipbtn->SetActive(true);
}

/*
 * Keeps the sample notices and presents as compile-time tables and turns a notice into a complete
 * HTML page. NoticePage takes the id as text, parses it, looks the notice up through
 * FindSampleNotice and fills the page frame with the escaped title, the shared style and the body
 * as it stands. MissingNoticePage builds its page with the same style and needs no notice. Nothing
 * changes the tables at run time, so the spans and pointers handed out stay valid for the whole
 * run.
 */
#include "tools/local_server/SampleNotices.h"

#include <array>

#include <fmt/format.h>

namespace nk::localserver {
namespace {

// SampleNotices hands this array out without sorting, so the order here is the order callers get:
// the Holding days run 0, -1, -3 and the Else days -6, -12, -20, -35. Ids need not follow it (1003
// stands before 1002), but they must be unique, because FindSampleNotice stops at the first match.
// The array's size is written out: one entry too many does not compile, while too large a size
// adds a zero-filled notice.
constexpr std::array<SampleNotice, 7> kNotices = {{
    {1001, NoticeKind::Holding, 0, "00:00", "ぬくりんへようこそ！はじめてガイド",
     R"html(<p>ぬくりんをダウンロードしていただき、ありがとうございます。<br>
毎日のお風呂を、相棒といっしょにもっと楽しく、もっとあたたかい時間にしていきましょう。</p>
<h2>ぬくりんでできること</h2>
<ul>
<li><b>お風呂タイマー</b>：ゆっくり入浴・さっと入浴・シャワーから選べます。相棒が声をかけてくれるので、長湯のしすぎも防げます。</li>
<li><b>お湯はりタイマー</b>：お湯がたまるころに、相棒がお知らせします。</li>
<li><b>アラーム</b>：朝は相棒が電話で起こしてくれます。スヌーズも設定できます。</li>
<li><b>きせかえ・ショップ</b>：入浴や毎日のミッションでたまるコインで、ゆかたやアクセサリーをそろえられます。</li>
</ul>
<h2>プレゼントを受け取ろう</h2>
<p>お知らせ画面の「プレゼント」タブに、はじめての方へのプレゼントが届いています。受け取り期限のあるものもありますので、お早めにお受け取りください。</p>
<p class="sign">ぬくりん運営チーム</p>)html"},
    {1003, NoticeKind::Holding, -1, "15:00", "新しいゆかた「紺」がショップに登場",
     R"html(<p>きせかえ・ショップに、おそろいで着られるゆかた「紺」が登場しました。</p>
<p>落ち着いた藍色に、白い流水もようを染めぬいた一着です。夏祭りの帰り道や、湯上がりの縁側にぴったり。相棒とおそろいで、季節の気分を楽しんでください。</p>
<h2>販売内容</h2>
<ul>
<li>おそろいの浴衣（藍）：400コイン</li>
<li>ユーザーレベル10から購入できます。</li>
</ul>
<p>※ 一度購入したアイテムは、すべての相棒で使えます。</p>
<p class="sign">ぬくりん運営チーム</p>)html"},
    {1002, NoticeKind::Holding, -3, "12:00", "冬のぽかぽかキャンペーン開催中！",
     R"html(<p>寒い日が続いていますね。体の芯までぽかぽかになれるよう、冬のキャンペーンを開催しています。</p>
<h2>キャンペーン内容</h2>
<ul>
<li>期間中に受け取れる「みんなとの親密度」プレゼントをお届けしています。</li>
<li>ゆっくり入浴（25分）を記録すると、いつもより多くの経験値がもらえます。</li>
</ul>
<h2>ぽかぽか入浴のコツ</h2>
<p>お湯は38〜40度のぬるめがおすすめです。寝る1〜2時間前に入ると、体温がゆるやかに下がって、ぐっすり眠りやすくなります。入浴の前後には、コップ1杯のお水も忘れずに。</p>
<p class="sign">ぬくりん運営チーム</p>)html"},
    {901, NoticeKind::Else, -6, "14:30", "【完了】定期メンテナンスのお知らせ",
     R"html(<p>本日実施しておりました定期メンテナンスは、予定どおり終了いたしました。ご協力いただき、ありがとうございました。</p>
<h2>メンテナンス内容</h2>
<ul>
<li>サーバーの安定性の向上</li>
<li>お知らせ画面の表示速度の改善</li>
</ul>
<p>メンテナンス後にアプリが起動しにくい場合は、一度アプリを終了してから、もう一度お試しください。</p>
<p class="sign">ぬくりん運営チーム</p>)html"},
    {902, NoticeKind::Else, -12, "11:00", "バージョン1.2.0を配信しました",
     R"html(<p>ぬくりんのバージョン1.2.0を配信しました。ストアからアップデートしてご利用ください。</p>
<h2>おもな変更点</h2>
<ul>
<li>環境設定で、シナリオの文字の速さを5段階から選べるようになりました。</li>
<li>ボイス・効果音・BGMの音量を、それぞれ細かく調整できるようになりました。</li>
<li>購入履歴を、サポート画面から確認できるようになりました。</li>
</ul>
<p class="sign">ぬくりん運営チーム</p>)html"},
    {903, NoticeKind::Else, -20, "18:00", "【修正済み】アラームが鳴らないことがある不具合について",
     R"html(<p>一部の端末で、くり返し設定のアラームが鳴らないことがある不具合が見つかりました。ご迷惑をおかけし、申し訳ありません。</p>
<p>この不具合は、バージョン1.1.2で修正いたしました。アップデート後、アラーム画面で一度設定を保存しなおしていただくと、確実に反映されます。</p>
<p>また、環境設定の「通知」がオフになっているとアラームは鳴りません。あわせてご確認ください。</p>
<p class="sign">ぬくりん運営チーム</p>)html"},
    {904, NoticeKind::Else, -35, "10:00", "よくあるご質問（入浴タイマー・通知）",
     R"html(<h2>Q. 入浴中にアプリを閉じてもだいじょうぶ？</h2>
<p>A. だいじょうぶです。入浴タイマーが終わるころに、相棒からの通知が届きます。環境設定の「すべての通知」と「アラーム通知」をオンにしておいてください。</p>
<h2>Q. 季節のメッセージを止めたい</h2>
<p>A. 環境設定の「イベント通知」をオフにすると、季節のあいさつやお誕生日のメッセージが届かなくなります。</p>
<h2>Q. 機種変更をするときは？</h2>
<p>A. オプション画面の「データ引き継ぎ」から、会員アカウントに連携してください。新しい端末で同じアカウントにログインすると、データを引き継げます。</p>
<p class="sign">ぬくりん運営チーム</p>)html"},
}};

// Ids must be unique, since the presents table keys a row by account and present id. The value is
// read according to the type: 300 is coins in the first entry, while 904 in the last is a shop
// item and has nothing to do with the notice of that id.
constexpr std::array<SamplePresent, 5> kPresents = {{
    {1, "ようこそプレゼント", "ぬくりんをはじめてくれて、ありがとう！きせかえに使えるコインをどうぞ。", Constants::PresentType::Coin, 0,
     300, std::nullopt},
    {2, "はじめてのお風呂応援", "最初の一週間を応援する経験値です。毎日のお風呂で、レベルを上げていこうね。",
     Constants::PresentType::Exp, 0, 120, 14},
    {3, "冬のぽかぽかキャンペーン", "キャンペーン期間中の特別なプレゼントです。みんなとの親密度がアップします。",
     Constants::PresentType::IntimacyAll, 0, 30, 30},
    {4, "ひよりからの贈りもの", "「いつもいっしょにいてくれて、ありがとう。これからもよろしくね。」", Constants::PresentType::Intimacy, 1,
     50, 7},
    {5, "湯上がりタオル プレゼント", "湯上がりにかけるふかふかのタオルです。きせかえの「首もと」から着けられます。",
     Constants::PresentType::Costume, 0, 904, std::nullopt},
}};

// Works in a single pass, so the ampersand of an entity just written is not escaped again. Going
// byte by byte is fine for Japanese text, because the bytes of a multi-byte UTF-8 character never
// equal one of the four ASCII characters.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Passed to fmt::format as an argument and not as part of the format string, so its braces stay
// single.
constexpr std::string_view kStyle = R"css(
body { color: #4a3a34; background: #fffdf8; margin: 0; padding: 12px 16px 28px; }
h1 { font-size: 19px; line-height: 1.4; color: #c8604e; margin: 4px 0 12px; }
h2 { font-size: 15px; color: #6a4a5a; margin: 18px 0 6px; padding-left: 8px; border-left: 4px solid #f0a868; }
p, li { font-size: 13px; line-height: 1.7; }
p { margin: 6px 0; }
ul { margin: 4px 0; padding-left: 20px; }
li { margin-bottom: 4px; }
.sign { text-align: right; color: #9a8a80; margin-top: 18px; }
)css";

}  // namespace

std::span<const SampleNotice> SampleNotices() { return kNotices; }

// The pointer refers to the static table, so the caller must not free it.
const SampleNotice* FindSampleNotice(int id) {
  for (const SampleNotice& notice : kNotices)
    if (notice.id == id) return &notice;
  return nullptr;
}

std::span<const SamplePresent> SamplePresents() { return kPresents; }

std::optional<std::string> NoticePage(std::string_view idText) {
  // Nine digits at most keep the sum below within an int: 999999999 fits, while ten digits might
  // not.
  if (idText.empty() || idText.size() > 9) return std::nullopt;
  int id = 0;
  for (const char c : idText) {
    // A sign, a space or any other character ends the parse here, so only digits reach the sum;
    // "901" grows as 9, 90, 901.
    if (c < '0' || c > '9') return std::nullopt;
    id = id * 10 + (c - '0');
  }
  const SampleNotice* notice = FindSampleNotice(id);
  if (!notice) return std::nullopt;
  // The title appears twice, through {0}, and is escaped because it is plain text. The body is
  // markup and goes in unescaped, so a notice's text must write its own entities.
  return fmt::format(
      "<!DOCTYPE html><html lang=\"ja\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>{0}</title><style>{1}</style></head>"
      "<body><h1>{0}</h1>{2}</body></html>",
      Escaped(notice->title), kStyle, notice->body);
}

std::string MissingNoticePage() {
  return fmt::format(
      "<!DOCTYPE html><html lang=\"ja\"><head><meta charset=\"utf-8\"><title>お知らせ</title><style>{}</style></head>"
      "<body><h1>お知らせが見つかりません</h1><p>このお知らせは掲載を終了したか、アドレスが正しくありません。</p></body></html>",
      kStyle);
}

}  // namespace nk::localserver

/*
 * Turns addresses into shared textures and atlases. A request is answered from a value that is
 * still held, joins the load under way for its key, or starts one; the result then goes to the
 * waiters whose contexts are still alive. Single textures pass through a queue that spreads them
 * over frames, while atlases are answered as soon as they are cut. The queue and both tables are
 * globals without a lock, so calls must stay on one thread.
 */
#include "display/assets/TextureLoading.h"

#include "display/FramePacing.h"
#include "platform/Background.h"
#include "platform/Disposable.h"
#include "platform/ImageLoading.h"

#include <QCoreApplication>

#include <deque>
#include <map>

namespace pictureboard {
namespace {

/// Joins the requests for one key into one load, and remembers its result weakly.
template <typename Value, typename Weak>
class SharedLoads {
public:
    /// `load` is given a context that lives for as long as somebody may be waiting.
    void request(const QString& key, QObject* context, Callback<Value> done,
                 const std::function<void(QObject*, Callback<Value>)>& load)
    {
        if (Value value = held(key))
            return deliverLater(context, [value, done = std::move(done)] { done(value); });

        // Entries whose value nobody holds go here, so that the map does not grow with each new
        // address. Those with a load have no value yet and must stay.
        std::erase_if(m_entries,
                      [](const auto& item) { return !item.second.load && item.second.value.expired(); });
        Entry& entry = m_entries[key];
        const bool underWay = entry.load;
        // The load object is the context of the work and marks the entry as under way. Assigning a
        // whole entry also drops waiters left from an abandoned load.
        if (!underWay)
            entry = {.load = new QObject(QCoreApplication::instance())};
        entry.waiting.push_back({context, std::move(done)});
        QObject::connect(context, &QObject::destroyed, entry.load, [this, key] { abandonIfUnwanted(key); });
        if (!underWay)
            load(entry.load, [this, key](const Result<Value>& result) { finish(key, result); });
    }

    Value held(const QString& key) const
    {
        const auto found = m_entries.find(key);
        return found == m_entries.end() ? Value() : strong(found->second.value);
    }

private:
    struct Waiter {
        Guard<> context;
        Callback<Value> done;
    };
    struct Entry {
        Weak value;
        QPointer<QObject> load;
        std::vector<Waiter> waiting;
    };

    static Texture strong(const Texture::Weak& weak) { return Texture(weak); }
    static SharedAtlas strong(const SharedAtlas::weak_type& weak) { return weak.lock(); }
    static Weak weaken(const Texture& texture) { return texture.weak(); }
    static Weak weaken(const SharedAtlas& atlas) { return atlas; }

    void finish(const QString& key, const Result<Value>& result)
    {
        // The entry is swapped out before the callbacks run, as one of them may request the same
        // key again. After a failure the weak value is empty, so the next request loads anew.
        const Entry entry = std::exchange(m_entries[key], {result ? weaken(*result) : Weak()});
        entry.load->deleteLater();
        for (const Waiter& waiter : entry.waiting) {
            if (waiter.context)
                waiter.done(result);
        }
    }

    // With two waiters, the loss of one changes nothing. The loss of the second deletes the load
    // object, which voids a hand-over still in the queue and lets a later request start afresh.
    void abandonIfUnwanted(const QString& key)
    {
        Entry& entry = m_entries[key];
        if (std::ranges::none_of(entry.waiting, [](const Waiter& waiter) { return waiter.context.get(); }))
            delete std::exchange(entry.load, nullptr);
    }

    std::map<QString, Entry> m_entries;
};

/// Decoded pictures reach the GPU in the frame that first draws them. A board that opens gets them all at
/// once, so they are handed over a frame's worth at a time: the rest wait for the frames that follow.
class Arrivals {
public:
    void add(QObject* load, qint64 pixels, std::function<void()> handOver)
    {
        m_waiting.push_back({load, pixels, std::move(handOver)});
        handOverSome();
    }

private:
    /// About what a software renderer sends to the GPU in a few milliseconds.
    static constexpr qint64 kPixelsPerFrame = 2'000'000;

    struct Arrival {
        Guard<> load;
        qint64 pixels;
        std::function<void()> handOver;
    };

    // With three pictures of 1,000,000 pixels waiting, two go now, as their sum does not exceed
    // the limit, and the third goes after the next frame.
    void handOverSome()
    {
        // However large, one picture goes in each frame.
        while (!m_waiting.empty() &&
               (m_handedOver == 0 || m_handedOver + m_waiting.front().pixels <= kPixelsPerFrame)) {
            // Taken off the queue and counted before the call, since a waiter's code may lead back
            // to add().
            const Arrival arrival = std::move(m_waiting.front());
            m_waiting.pop_front();
            if (!arrival.load)
                continue;
            m_handedOver += arrival.pixels;
            arrival.handOver();
        }
        // A wait that went with the application is not waited for.
        if (!m_context) {
            m_context = new QObject(QCoreApplication::instance());
            m_waitsForFrame = false;
        }
        // One wait at a time is enough. When a frame has passed and nothing is left to hand over,
        // the count stays at zero and the waiting ends.
        if (m_handedOver > 0 && !std::exchange(m_waitsForFrame, true))
            afterNextFrame(m_context, [this] {
                m_waitsForFrame = false;
                m_handedOver = 0;
                handOverSome();
            });
    }

    std::deque<Arrival> m_waiting;
    qint64 m_handedOver = 0;  ///< Pixels since the last frame.
    bool m_waitsForFrame = false;
    QPointer<QObject> m_context;
};

Arrivals arrivals;
SharedLoads<Texture, Texture::Weak> textures;
SharedLoads<SharedAtlas, SharedAtlas::weak_type> atlases;

void cutAtlas(const QImage& picture, const QString& pictureAddress, const QString& descriptionAddress,
              QObject* context, const Callback<SharedAtlas>& done)
{
    loadBytes(descriptionAddress, context, [=](Result<QByteArray> description) {
        if (!description)
            return done(description.failure());
        const auto atlas = TextureAtlas::cut(picture, *description, pictureAddress);
        if (!atlas)
            return done(atlas.failure());
        done(std::make_shared<const TextureAtlas>(*atlas));
    });
}

}  // namespace

void loadTexture(const QString& address, QObject* context, Callback<Texture> done)
{
    // request() calls this lambda before it returns, so references will do; the callbacks inside
    // run later and copy what they need.
    textures.request(address, context, std::move(done), [&](QObject* load, const Callback<Texture>& finish) {
        loadImage(address, load, [load, finish, address](const Result<QImage>& image) {
            if (!image)
                return finish(image.failure());
            const qint64 pixels = qint64(image->width()) * image->height();
            arrivals.add(load, pixels,
                         [finish, address, image] { finish(Texture::fromFile(*image, address)); });
        });
    });
}

void loadAtlas(const QString& pictureAddress, const QString& descriptionAddress, QObject* context,
               Callback<SharedAtlas> done)
{
    // The line break keeps apart pairs that would otherwise join to the same text, such as ab with
    // c and a with bc.
    const QString key = pictureAddress + '\n' + descriptionAddress;
    atlases.request(key, context, std::move(done), [&](QObject* load, const Callback<SharedAtlas>& finish) {
        loadImage(pictureAddress, load, [=](Result<QImage> picture) {
            if (!picture)
                return finish(picture.failure());
            cutAtlas(*picture, pictureAddress, descriptionAddress, load, finish);
        });
    });
}

Texture loadedTexture(const QString& address)
{
    return textures.held(address);
}

}  // namespace pictureboard
